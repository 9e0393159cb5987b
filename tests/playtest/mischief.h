// What small children do besides playing: at any moment, by the seed, also in the middle of the player's move.
#pragma once

#include <random>

#include "player.h"

namespace pavolia::playtest {

class Mischief {
public:
    /// Thrown to break off the player's move, whose finger the prank has taken.
    struct Distracted {};

    Mischief(Stage& stage, Player& player, unsigned seed) : stage_(stage), player_(player), dice_(~seed) {}

    /// Called before each frame.
    void MaybeStrike();

private:
    void Strike();
    void TakeFinger(const std::function<void()>& prank);

    void TapTwice(Vec2 point);
    void DragWildly();
    void UseSecondFinger();
    void LoseFocus();
    void PressButtonFor(std::string_view method);
    void Leave();

    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(dice_); }
    Vec2 Anywhere();
    /// The middle of something that answers touches, or else anywhere.
    Vec2 SomethingTempting();

    Stage& stage_;
    Player& player_;
    std::mt19937 dice_;
    bool striking_ = false;
    int departuresLeft_ = 3;
};

}  // namespace pavolia::playtest
