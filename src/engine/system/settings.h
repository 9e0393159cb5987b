// Whole numbers kept by key from one run to the next, in a text file in the data folder.
#pragma once

#include <string>

namespace pavolia {

class Settings {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    /// Lasts beyond this run only once it is saved.
    static void SetInt(const std::string& key, int value);
    /// Replaces the file in one step, so that a kill at any moment leaves the old values or the new. A failure is
    /// logged, and the values hold for the rest of the run. A file that is there but could not be read is left as it
    /// is: nothing is saved over it.
    static bool Save();
};

}  // namespace pavolia
