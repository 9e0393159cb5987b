/*
 * Runs two engines in a row under one record and checks that errors and missing resources from
 * before, during and after the change are all kept.
 */
#include "run_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/content.h"
#include "engine/graphics/texture.h"

namespace pavolia::playtest {
namespace {

TEST(RunRecordTest, AGameStartedAgainForgetsNothingThatWentWrongBefore) {
    std::vector<std::string> errors;
    RunRecord record([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    LogError("before the first engine");
    const EngineOptions options{.contentDirs = {Content::BakedDir()}};
    std::optional<Engine> engine;
    record.StartEngine(engine, options);
    EXPECT_FALSE(Resources::Load<Texture>("No/such"));
    // Ends the first engine, and its own list with it; "No/such" survives only in the record.
    record.StartEngine(engine, options);
    EXPECT_FALSE(Resources::Load<Texture>("No/more"));
    LogError("in the second engine");

    // The set sorts by name, so "No/more" comes first although it was missed last. The errors keep
    // the order in which they were logged.
    EXPECT_THAT(record.Missing(), ::testing::ElementsAre("No/more", "No/such"));
    EXPECT_THAT(errors, ::testing::ElementsAre("before the first engine", "in the second engine"));
}

}  // namespace
}  // namespace pavolia::playtest
