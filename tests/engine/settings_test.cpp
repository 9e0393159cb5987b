/*
 * Checks that saved settings survive restarts, damaged or unreadable files, failed writes and a
 * killed process. Restart stands for a new launch: it drops the values in memory and reads the
 * file again, so a value seen after it came from the disk or is the default. The tests tell apart
 * a file that was read and found damaged, which is moved aside so that saving can go on, and one
 * that could not be read, which blocks saving to protect what it may hold.
 */
#include "engine/system/settings.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/assets/content.h"
#include "support/engine_test.h"
#include "support/stuck_reads.h"

namespace pavolia {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SettingsTest : public EngineTest {
protected:
    // Worked out once, when the fixture is built, so a test that changes options.dataDir later
    // does not move this path with it.
    std::string path = options.dataDir + "/settings.txt";
};

TEST_F(SettingsTest, OnlyWhatWasSavedOutlastsTheRun) {
    EXPECT_EQ(Settings::GetInt("audio", 1), 1);
    Settings::SetInt("audio", 0);
    Settings::SetInt("odd = key", -7);
    EXPECT_TRUE(Settings::Save());
    // Set after the save and so lost: Restart does not save by itself, and the 0 comes back
    // instead of the 5.
    Settings::SetInt("audio", 5);

    Restart();
    EXPECT_EQ(Settings::GetInt("audio", 1), 0);
    EXPECT_EQ(Settings::GetInt("odd = key"), -7);
}

TEST_F(SettingsTest, EachDamagedFileIsSetAsideAndTheDefaultsApply) {
    Settings::SetInt("level", 4);
    Settings::Save();
    const std::string whole = ReadFile(path).bytes;
    std::string flipped = whole;
    flipped[whole.find('4')] = '5';

    // The order matters, because each file set aside stays where it is and the next one gets a
    // higher number. The second case keeps just the first line, with its line break.
    const std::pair<std::string, const char*> cases[] = {
        {flipped, ".damaged"}, {whole.substr(0, whole.find('\n') + 1), ".damaged2"}, {"", ".damaged3"}};
    for (const auto& [damaged, ending] : cases) {
        ASSERT_EQ(WriteFile(path, damaged), "");
        Restart();
        EXPECT_EQ(Settings::GetInt("level", 1), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is kept as " + path + ending)));
        // Once the damaged file is out of the way saving works again. The file written here is
        // what the next round overwrites with its own damage.
        EXPECT_TRUE(Settings::Save());
        EXPECT_EQ(ReadFile(path + ending).bytes, damaged);
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNotSetAsideNorSavedOver) {
    // Opening a pipe to read blocks until something writes to it, so the kind of file has to be
    // checked before it is opened or the start would hang.
    const auto makePipe = [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; };
    const auto makeFolder = [](const std::string& path) { return std::filesystem::create_directory(path); };
    std::filesystem::create_directories(options.dataDir);
    using Make = std::function<bool(const std::string&)>;
    for (const Make& make : {Make(makePipe), Make(makeFolder)}) {
        std::filesystem::remove_all(path);
        ASSERT_TRUE(make(path));
        const auto kind = std::filesystem::status(path).type();
        Restart();
        EXPECT_EQ(Settings::GetInt("level", 1), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path + " is not a file"),
                                                    HasSubstr("the default settings apply, and nothing is saved"))));
        Settings::SetInt("level", 2);
        EXPECT_FALSE(Settings::Save());
        EXPECT_EQ(Settings::GetInt("level", 1), 2);
        // A save that writes elsewhere and renames could replace the pipe, so the kind is compared
        // as well as the result of Save.
        EXPECT_EQ(std::filesystem::status(path).type(), kind);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
}

TEST_F(SettingsTest, APlainFileWhoseReadFailsIsNotSetAsideNorSavedOver) {
    Settings::SetInt("level", 4);
    ASSERT_TRUE(Settings::Save());
    const std::string saved = ReadFile(path).bytes;
    // Twice, as on two launches while the card is failing.
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        // Reads of the file fail while this object lives, which is one round of the loop. The
        // checks after the loop read normally and find the 4 of the first save, not the refused 2.
        const StuckReads reads({}, {}, {"settings.txt"});
        Restart();
        EXPECT_EQ(Settings::GetInt("level", 1), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("the disk went away"),
                                                    HasSubstr("the default settings apply, and nothing is saved"))));
        Settings::SetInt("level", 2);
        EXPECT_FALSE(Settings::Save());
        EXPECT_EQ(Settings::GetInt("level", 1), 2);
    }
    EXPECT_EQ(ReadFile(path).bytes, saved);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    Restart();
    EXPECT_EQ(Settings::GetInt("level", 1), 4);
}

TEST_F(SettingsTest, AFailedSaveIsLoggedAndTheValuesHold) {
    ASSERT_EQ(WriteFile(options.dataDir + "/file", ""), "");
    // A plain file stands where a folder is needed, so no folder can be made below it. Starting up
    // there logs nothing, as the single error expected comes from Save.
    options.dataDir += "/file/below";
    Restart();

    Settings::SetInt("level", 2);
    EXPECT_FALSE(Settings::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(Settings::GetInt("level"), 2);
}

TEST_F(SettingsTest, AFullDiskLeavesTheOldFile) {
    Settings::SetInt("level", 2);
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("level", 3);

    // No file may grow beyond a few bytes, so the save fails half-way.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Just the soft limit drops to 4 bytes. The hard limit stays, since an ordinary process could
    // not raise it again afterwards.
    const rlimit full{4, roomy.rlim_max};
    // Going over the limit sends SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that Save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = Settings::Save();
    // Put back before any check, because the limit holds for every file the process writes, test
    // output included.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    Restart();
    EXPECT_EQ(Settings::GetInt("level"), 2);
}

TEST_F(SettingsTest, KilledWhileSavingItKeepsTheOldValuesOrTheNew) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeMicroseconds = 3000;
    // Both keys get the same number, so a file that mixes two saves shows up as a first and a last
    // that differ.
    const auto saveNext = [] {
        const int number = Settings::GetInt("first") + 1;
        Settings::SetInt("first", number);
        Settings::SetInt("last", number);
        return Settings::Save() ? number : -1;
    };
    std::mt19937 random;
    for (int round = 0; round < kKills; ++round) {
        // The child does nothing but save, and reports each save that it has finished.
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            for (int number = saveNext(); write(reports[1], &number, sizeof number) > 0;) number = saveNext();
            _exit(EXIT_FAILURE);
        }
        // The parent must give up its writing end, or the read that empties the pipe would wait
        // forever after the child is dead.
        close(reports[1]);
        int finished = 0;
        const auto takeReport = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
        // Waits for the first finished save, so there is a number to compare with however early
        // the kill comes.
        EXPECT_TRUE(takeReport());
        usleep(random() % kLongestLifeMicroseconds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (takeReport()) continue;
        close(reports[0]);

        Restart();
        ASSERT_GT(finished, 0);
        // The child may die after a save and before its report: with 41 as the last report, the
        // file holds 41 or 42.
        ASSERT_THAT(Settings::GetInt("first"), ::testing::AnyOf(finished, finished + 1));
        ASSERT_EQ(Settings::GetInt("last"), Settings::GetInt("first"));
    }
}

}  // namespace
}  // namespace pavolia
