/*
 * Turns the text of an emitter file into a `Particle2DConfig`. Both parse functions go through
 * `ParseChildren`, which finds one parent element and hands its children, in file order, to the
 * `ParseXMLElement` of that form. That function wraps the entry in a small lookup and passes it to
 * `Apply`, which asks the lookup for each name in the shared tables. The two forms differ in how
 * an entry is found and in the conversion that a table row names for them. An entry that comes
 * twice overwrites the earlier value.
 */
#include "ui/particles/emitter_files.h"

#include <fmt/format.h>

#include <cctype>
#include <pugixml.hpp>

#include "core/decimal.h"
#include "engine/assets/data.h"

namespace pavolia {
namespace {

using Config = Particle2DConfig;

// `Particle2D` divides its capacity by the lifespan to get its emission rate, so a lifespan read
// from a file stays above zero.
constexpr float kShortestLife = 0.01f;
/// The largest float that an int can hold.
constexpr float kLargestCount = 2147483520.0f;

float AsRead(float v) {
    return v;
}
float Negated(float v) {
    return -v;
}
float Radians(float v) {
    return glm::radians(v);
}
// Degrees to radians with the sign turned: 90 becomes about -1.571.
float Clockwise(float v) {
    return -glm::radians(v);
}
// The same direction as the plain angle, one full turn lower: 90 becomes -270 degrees, about
// -4.712 radians.
float LessOneTurn(float v) {
    return glm::radians(v - 360);
}
float Life(float v) {
    return std::max(v, kShortestLife);
}

/// A number of the config. The XML form has it in an attribute of an element; the property list has it under one key,
/// which for part of a pair or a colour is the two names joined.
struct Setting {
    // In lower case, because the names of a file are lowered before they are compared.
    std::string_view name;
    float Config::*field;
    float (*fromPex)(float) = AsRead;
    float (*fromPlist)(float) = AsRead;
    // Empty for a number that stands alone, which the XML form keeps in the attribute `value`.
    std::string_view part = "";
};

// The first conversion is for the XML form, the second for the property list. A vertical gravity
// of 100 thus becomes -100 from XML and stays 100 from a property list, where its key is
// `gravityy`.
constexpr Setting kSettings[] = {
    {"sourcepositionvariance", &Config::emitterXVariance, AsRead, AsRead, "x"},
    {"sourcepositionvariance", &Config::emitterYVariance, AsRead, AsRead, "y"},
    {"gravity", &Config::gravityX, AsRead, AsRead, "x"},
    {"gravity", &Config::gravityY, Negated, AsRead, "y"},
    {"particlelifespan", &Config::lifespan, Life, Life},
    {"particlelifespanvariance", &Config::lifespanVariance},
    {"startparticlesize", &Config::startSize},
    {"startparticlesizevariance", &Config::startSizeVariance},
    {"finishparticlesize", &Config::endSize},
    {"finishparticlesizevariance", &Config::endSizeVariance},
    {"angle", &Config::emitAngle, Clockwise, LessOneTurn},
    {"anglevariance", &Config::emitAngleVariance, Clockwise, Clockwise},
    {"rotationstart", &Config::startRotation, Clockwise, LessOneTurn},
    {"rotationstartvariance", &Config::startRotationVariance, Clockwise, Clockwise},
    {"rotationend", &Config::endRotation, Clockwise, LessOneTurn},
    {"rotationendvariance", &Config::endRotationVariance, Clockwise, Clockwise},
    {"speed", &Config::speed},
    {"speedvariance", &Config::speedVariance},
    {"radialacceleration", &Config::radialAcceleration},
    {"radialaccelvariance", &Config::radialAccelerationVariance},
    {"tangentialacceleration", &Config::tangentialAcceleration, Negated},
    {"tangentialaccelvariance", &Config::tangentialAccelerationVariance, Negated},
    {"maxradius", &Config::maxRadius},
    {"maxradiusvariance", &Config::maxRadiusVariance},
    {"minradius", &Config::minRadius},
    {"minradiusvariance", &Config::minRadiusVariance},
    {"rotatepersecond", &Config::rotatePerSecond, Radians, Radians},
    {"rotatepersecondvariance", &Config::rotatePerSecondVariance, Radians, Radians},
    {"duration", &Config::defaultDuration},
};

constexpr std::pair<std::string_view, Color Config::*> kColors[] = {
    {"startcolor", &Config::startColor},
    {"startcolorvariance", &Config::startColorVariance},
    {"finishcolor", &Config::endColor},
    {"finishcolorvariance", &Config::endColorVariance},
};

// Joined to a colour's name, these give property list keys such as `startcolorred`; in XML they
// are attributes of the colour's element.
constexpr std::pair<std::string_view, float Color::*> kChannels[] = {
    {"red", &Color::r}, {"green", &Color::g}, {"blue", &Color::b}, {"alpha", &Color::a}};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ContentError("emitter file: " + fmt::format(format, std::forward<Args>(args)...));
}

std::string Lowered(std::string text) {
    // `std::tolower` is undefined for a negative `char`, which a byte of UTF-8 text can be, hence
    // the cast.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// XML's own keywords stay in capitals, or the text would no longer parse.
std::string LoweredXml(const std::string& xml) {
    std::string lowered = Lowered(xml);
    for (const std::string_view keyword : {"<!DOCTYPE", "<![CDATA["}) {
        // The search runs on the original text, as the lowered one has no capitals left. Lowering
        // changes no lengths, so a position in one is the same position in the other.
        for (auto at = xml.find(keyword); at != xml.npos; at = xml.find(keyword, at + 1)) {
            lowered.replace(at, keyword.size(), keyword);
        }
    }
    return lowered;
}

float Number(std::string_view name, std::string_view part, std::string_view text) {
    // Editors write this where they never set the value.
    if (name == "minradiusvariance" && Lowered(std::string(text)) == "nan") return 0;
    // A leading plus is taken off first, so `+5` is parsed as `5`.
    const auto number = ParseDecimal(text.starts_with('+') ? text.substr(1) : text);
    if (!number) Fail("{}{}{} needs a number, not '{:.40}'", name, part.empty() ? "" : " ", part, text);
    return *number;
}

/// Applies one entry of either form. `textOf(name, part)` gives the entry's text for that setting, or none if the
/// entry is about something else.
template <class TextOf>
void Apply(Config& vo, float (*Setting::*conversion)(float), TextOf textOf) {
    // No text means that the entry is about another setting, and the config keeps what it has.
    // Text that is there but is no number throws.
    const auto read = [&](std::string_view name, std::string_view part = "") -> std::optional<float> {
        const std::optional<std::string_view> text = textOf(name, part);
        return text ? std::optional(Number(name, part, *text)) : std::nullopt;
    };
    for (const Setting& setting : kSettings) {
        // `conversion` points to either `fromPex` or `fromPlist`, so one loop serves both forms.
        if (const auto v = read(setting.name, setting.part)) vo.*setting.field = (setting.*conversion)(*v);
    }
    for (const auto& [name, color] : kColors) {
        for (const auto& [part, channel] : kChannels) {
            if (const auto v = read(name, part)) vo.*color.*channel = *v;
        }
    }
    if (const auto v = read("duration"); v && *v <= 0) vo.isLooop = true;
    // The fraction is cut off before the comparison, so a property list may write 1.0 for radial.
    // Any number that does not cut to 1 means gravity.
    if (const auto v = read("emittertype"))
        vo.emitterType = std::trunc(*v) == 1 ? EmitterType::RADIAL : EmitterType::GRAVITY;
    if (const auto v = read("maxparticles")) {
        // The clamp comes before the cast, because casting a float that an int cannot hold is
        // undefined. 99.9 gives 99; a negative count passes through here and becomes an empty pool
        // in `SetCapacity`.
        vo.maxParticles = static_cast<int>(std::clamp(std::floor(*v), -kLargestCount, kLargestCount));
    }
}

Config ParseChildren(const std::string& xml, const char* path, void (*parseElement)(Config&, pugi::xml_node)) {
    pugi::xml_document document;
    // By default pugixml drops comments and processing instructions. Kept as nodes, they reach the
    // check in the loop below, which refuses them inside the parent.
    const auto options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const auto result = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!result) Fail("{} at byte {}", result.description(), result.offset);
    const auto isElement = [](pugi::xml_node node) { return node.type() == pugi::node_element; };
    // pugixml itself accepts several elements at the top level, so they are counted here. Comments
    // beside the root do not count.
    if (std::count_if(document.begin(), document.end(), isElement) > 1) Fail("more than one root element");
    const pugi::xml_node parent = document.first_element_by_path(path);
    if (!parent) Fail("no element {}", path);

    Config vo;
    for (const pugi::xml_node child : parent.children()) {
        // Stray text between the entries also ends here; plain white space does not, as pugixml
        // makes no node of it by default.
        if (!isElement(child)) Fail("'{:.40}' in {} is not an element", child.value(), path);
        parseElement(vo, child);
    }
    return vo;
}

}  // namespace

Particle2DConfig PexConfig::ParsePexConfig(const std::string& pex) {
    // Lowering the whole text first is what lets the path, the element names and the attribute
    // names be compared as plain strings.
    return ParseChildren(LoweredXml(pex), "particleemitterconfig", ParseXMLElement);
}

void PexConfig::ParseXMLElement(Particle2DConfig& vo, pugi::xml_node config) {
    const std::string_view element = config.name();
    const std::string_view value = config.attribute("value").value();
    // `Apply` would cut 1.5 to 1, so the XML form refuses a point or an exponent before it gets
    // there; even `1.0` throws.
    if (element == "emittertype" && value.find_first_of(".e") != value.npos) {
        Fail("emittertype needs a whole number, not '{:.40}'", value);
    }
    Apply(vo, &Setting::fromPex, [&](std::string_view name, std::string_view part) -> std::optional<std::string_view> {
        if (name != element) return std::nullopt;
        // An element such as `gravity` is asked twice, once for `x` and once for `y`. The text
        // belongs to the document, which `ParseChildren` keeps alive during the call.
        return part.empty() ? value : config.attribute(std::string(part).c_str()).value();
    });
}

BlendFactor PexConfig::GetBlendFunc(int value) {
    using enum BlendFactor;
    static constexpr std::pair<int, BlendFactor> kFactors[] = {{0, Zero},
                                                               {1, One},
                                                               {0x300, SrcColor},
                                                               {0x301, OneMinusSrcColor},
                                                               {0x303, OneMinusSrcAlpha},
                                                               {0x304, DstAlpha},
                                                               {0x305, OneMinusDstAlpha},
                                                               {0x306, DstColor},
                                                               {0x307, OneMinusDstColor}};
    for (const auto& [code, factor] : kFactors) {
        if (code == value) return factor;
    }
    // This also serves 0x302, OpenGL's code for source alpha, which has no row in the table.
    return SrcAlpha;
}

Particle2DConfig PlistConfig::ParsePlistConfig(const std::string& plist) {
    return ParseChildren(plist, "plist/dict", ParseXMLElement);
}

void PlistConfig::ParseXMLElement(Particle2DConfig& vo, pugi::xml_node config) {
    // The loop in `ParseChildren` visits the value elements too. They are passed over here, since
    // each was already read along with its key.
    if (Lowered(config.name()) != "key") return;
    const std::string key = Lowered(config.text().get());
    // After the last key there is no sibling, and pugixml then gives a null node, whose type fails
    // the check below.
    const pugi::xml_node value = config.next_sibling();
    if (value.type() != pugi::node_element) Fail("the key '{:.40}' is not followed by a value", key);
    Apply(vo, &Setting::fromPlist,
          [&](std::string_view name, std::string_view part) -> std::optional<std::string_view> {
              if (key != fmt::format("{}{}", name, part)) return std::nullopt;
              return value.text().get();
          });
}

}  // namespace pavolia
