#pragma once

#include <array>
#include <string_view>

/// The words of the game's reminders; one of a set is picked at random each time.
namespace ReminderTexts {

/// Calling the player back to the story, which the testers' first button sends.
inline constexpr std::array<std::string_view, 5> COME_BACK = {
    "Villagers need your help! Come back before it\u2019s too late!",
    "Lord Ozaren is in danger. Get back and fight!",
    "There\u2019re strangers surrounding the castle. Get back and check!",
    "There\u2019s someone surrounding the castle. Get back and investigate!",
    "Hurry up! Pirates are scaring the villagers.",
};

/// The supply chest is full again.
inline constexpr std::array<std::string_view, 7> SUPPLY = {
    "Hey Vemori, I\u2019ve brought some goods for you!",
    "Hey Samurai, you have goods to be collected!",
    "Hey Samurai, I\u2019ve some supplies for you!",
    "Get back now and check out your new prizes!",
    "Look at that! Supply chests filled!",
    "Look at that! someone left a gift for you!",
    "Your reward chest is now available!",
};

/// The next daily login reward can be taken.
inline constexpr std::array<std::string_view, 10> DAILY_REWARD = {
    "Come back and get your daily reward!",
    "Your daily reward is available!",
    "Do you need supplies? Get your daily reward!",
    "Don\u2019t forget to get your daily reward!",
    "Get back to the fighting.On the way, get your daily reward.",
    "A Samurai needs supplies as well.Take your daily reward.",
    "Take your daily reward before the day ends.",
    "Hey Samurai, your daily reward is waiting!",
    "Hey Samurai, your daily reward is available!",
    "Collect your daily reward and get back to the action!",
};

/// A new daily task is there.
inline constexpr std::array<std::string_view, 7> DAILY_TASK = {
    "Get back and play the newest challenge!",
    "A new challenge is available! Are you up to it?",
    "Draw your sword and fight the new challenge!",
    "Hey Samurai, a daily challenge is available!",
    "Daily task available.Are you ready for it ?",
    "Complete today task and earn prizes!",
    "Complete tasks and earn rewards!",
};

}  // namespace ReminderTexts
