// Readers of the two forms of emitter file: `PexConfig` for the XML form, `PlistConfig` for the property list.
//
// Both start from the default config, ignore the case of names and skip entries that they do not know. A file that
// cannot be read throws a `ContentError` that names the entry at fault.
#pragma once

#include <string>

#include "ui/particles/particle_2d_config.h"

namespace pugi {
class xml_node;
}

namespace pavolia {

class PexConfig {
public:
    static Particle2DConfig ParsePexConfig(const std::string& pex);
    /// Applies one child of the root element, whose names are in lower case.
    static void ParseXMLElement(Particle2DConfig& vo, pugi::xml_node config);
    /// From an OpenGL blend factor; `SrcAlpha` for any other number.
    static BlendFactor GetBlendFunc(int value);
};

class PlistConfig {
public:
    static Particle2DConfig ParsePlistConfig(const std::string& plist);
    /// Applies one child of the dictionary: a key takes the element after it as its value.
    static void ParseXMLElement(Particle2DConfig& vo, pugi::xml_node config);
};

}  // namespace pavolia
