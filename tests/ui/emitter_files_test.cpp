/*
 * Feeds small particle emitter documents to two parsers, one for an XML form and one for a
 * property list, and checks the configuration or the error that comes back. Pex and Plist wrap the
 * entries under test in a complete document, so a test spells out its entries alone. The two forms
 * differ in their vertical direction: the XML form is flipped while it is read, the property list
 * keeps its own.
 */
#include "ui/particles/emitter_files.h"

#include <gmock/gmock.h>

#include <numbers>

namespace pavolia {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const std::string kProlog = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- exported -->\r\n";
// Goes in as an attribute in one form and as a string in the other, so neither parser may choke on
// two million characters.
const std::string kEmbeddedPicture(2'000'000, 'Q');

std::string Pex(const std::string& entries) {
    return kProlog + "<!DOCTYPE particleEmitterConfig SYSTEM \"emitter.dtd\">\r\n<particleEmitterConfig>\r\n" +
           entries + "\r\n</particleEmitterConfig>\r\n";
}

std::string Plist(const std::string& entries) {
    return kProlog +
           "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"http://example.invalid/plist.dtd\">\r\n" +
           "<plist version=\"1.0\">\r\n<dict>\r\n" + entries + "\r\n</dict>\r\n</plist>\r\n";
}

TEST(EmitterFiles, TheXmlFormIsTurnedUpright) {
    // The speed inside notes is ignored, as only direct children of the root are settings;
    // otherwise oops would be read as a bad number. Of the two later speeds the last one wins,
    // giving 25. Gravity with capitals is matched too.
    const auto config = PexConfig::ParsePexConfig(Pex("<texture name='a.png' data='" + kEmbeddedPicture + R"('/>
        <notes><speed value="oops"/><![CDATA[ <b> ]]></notes> <empty/>
        <Gravity X="3" Y="10"/> <angle value="90"/> <rotatePerSecond value="180"/> <tangentialAcceleration value="+4"/>
        <speed value="1"/> <speed value="2.5E1"/> <particleLifeSpan value="-1"/> <minRadiusVariance value="NaN"/>
        <finishColorVariance red="0.1" green="0.2" blue="0.3" alpha="0.4"/>
        <duration value="2"/> <maxParticles value="99.7"/> <emitterType value="1"/>)"));
    EXPECT_EQ(config.gravityX, 3);
    EXPECT_EQ(config.gravityY, -10);
    EXPECT_FLOAT_EQ(config.emitAngle, -kPi / 2);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, kPi);
    EXPECT_EQ(config.tangentialAcceleration, -4);
    EXPECT_EQ(config.speed, 25);
    EXPECT_EQ(config.speedVariance, Particle2DConfig().speedVariance);
    // Values out of range are repaired rather than refused: a lifespan of -1 is raised to 0.01,
    // and NaN becomes 0.
    EXPECT_EQ(config.lifespan, 0.01f);
    EXPECT_EQ(config.minRadiusVariance, 0);
    EXPECT_EQ(config.endColorVariance, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(config.defaultDuration, 2);
    EXPECT_TRUE(config.isLooop);
    EXPECT_EQ(config.maxParticles, 99);
    EXPECT_EQ(config.emitterType, EmitterType::RADIAL);
}

TEST(EmitterFiles, ThePropertyListKeepsItsSigns) {
    const auto config =
        PlistConfig::ParsePlistConfig(Plist("<key>textureImageData</key><string>" + kEmbeddedPicture + R"(</string>
        <key>gravityy</key><real>10</real> <key>angle</key><integer>90</integer>
        <key>extra</key><dict><key>gravityy</key><real>oops</real></dict> <key>name</key><string/> <key>on</key><true/>
        <key>tangentialAcceleration</key><string> 4 </string> <key>startColorBlue</key><real>0.5</real>
        <key>emitterType</key><real>1.9</real> <key>maxParticles</key><real>1e30</real>)"));
    EXPECT_EQ(config.gravityY, 10);
    // 90 degrees comes back as π/2 - 2π = -3π/2, a full turn away but the same direction.
    EXPECT_FLOAT_EQ(config.emitAngle, -3 * kPi / 2);
    EXPECT_EQ(config.tangentialAcceleration, 4);
    EXPECT_EQ(config.startColor.b, 0.5f);
    EXPECT_EQ(config.startColor.r, 1);
    EXPECT_EQ(config.emitterType, EmitterType::RADIAL);
    // 1e30 fits no 64-bit integer, so the count must end up large instead of wrapping or turning
    // negative.
    EXPECT_GT(config.maxParticles, 1'000'000);
}

TEST(EmitterFiles, AFailureNamesWhatIsWrong) {
    const auto pex = PexConfig::ParsePexConfig;
    const auto plist = PlistConfig::ParsePlistConfig;
    // Each row holds a parser, its input and a part of the message expected. The messages give
    // names in lower case. An emitterType of 1.0 is refused here, while the property list above
    // accepts 1.9 and cuts it to 1.
    const std::tuple<decltype(pex), std::string, std::string> cases[] = {
        {pex, "", "No document element"},
        {pex, Pex("<speed value='1'>"), "mismatch"},
        {pex, Pex("") + "<more/>", "more than one root"},
        {pex, Plist(""), "particleemitterconfig"},
        {pex, Pex("<!--remark-->"), "remark"},
        {pex, Pex("<gravity x='1'/>"), "gravity y"},
        {pex, Pex("<speed value='1,5'/>"), "speed"},
        {pex, Pex("<emitterType value='1.0'/>"), "emittertype"},
        {plist, Pex(""), "plist/dict"},
        {plist, Plist("<key>angle</key><real/>"), "angle"},
        {plist, Plist("<key>unknown</key>"), "unknown"},
        {plist, Plist("<key>speed</key>7"), "speed"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { std::get<0>(test)(std::get<1>(test)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(std::get<2>(test))));
    }
}

TEST(EmitterFiles, AnUnknownBlendCodeIsSourceAlpha) {
    EXPECT_EQ(PexConfig::GetBlendFunc(771), BlendFactor::OneMinusSrcAlpha);
    // Unlike a malformed entry, an unknown code does not throw.
    EXPECT_EQ(PexConfig::GetBlendFunc(776), BlendFactor::SrcAlpha);
}

}  // namespace
}  // namespace pavolia
