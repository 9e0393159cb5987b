#include "engine/system/settings.h"

#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SettingsTest : public EngineTest {
protected:
    std::string path = options.dataDir + "/settings.txt";
};

TEST_F(SettingsTest, OnlyWhatWasSavedOutlastsTheRun) {
    EXPECT_EQ(Settings::GetInt("audio", 1), 1);
    Settings::SetInt("audio", 0);
    Settings::SetInt("odd = key", -7);
    EXPECT_TRUE(Settings::Save());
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

    const std::pair<std::string, const char*> cases[] = {
        {flipped, ".damaged"}, {whole.substr(0, whole.find('\n') + 1), ".damaged2"}, {"", ".damaged3"}};
    for (const auto& [damaged, ending] : cases) {
        ASSERT_EQ(WriteFile(path, damaged), "");
        Restart();
        EXPECT_EQ(Settings::GetInt("level", 1), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is kept as " + path + ending)));
        EXPECT_TRUE(Settings::Save());
        EXPECT_EQ(ReadFile(path + ending).bytes, damaged);
    }
}

TEST_F(SettingsTest, AFailedSaveIsLoggedAndTheValuesHold) {
    ASSERT_EQ(WriteFile(options.dataDir + "/file", ""), "");
    options.dataDir += "/file/below";
    Restart();

    Settings::SetInt("level", 2);
    EXPECT_FALSE(Settings::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(Settings::GetInt("level"), 2);
}

}  // namespace
}  // namespace pavolia
