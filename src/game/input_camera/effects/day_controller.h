#pragma once

#include <array>

#include "engine/core.h"

class Sun;

/// Keeps an in-game clock and calendar on the scene's sun. Through dawn and dusk it swings the sun's pitch and
/// cross-fades the ambient light between the day, afternoon and night colours, each fade over 120 in-game minutes.
/// The sun rises out of the -z horizon from five to eight, stands overhead through the day, and sets towards +z
/// from four in the afternoon.
class DayController : public Component {
public:
    static constexpr int MONTHS = 12;
    static constexpr float FADE_MINUTES = 120;

    static void Describe(Type<DayController>& type);

    /// Sets the clock and the light for that time; the scene starts at the designer's `hour` and `minutes`.
    void setHour(int hour, int minutes);
    /// The colour that the ambient light takes outside dawn and dusk at the hour of the clock.
    Color getCurrentDayColor() const;
    bool isDay() const { return hour >= 7 && hour <= 17; }
    bool isNight() const { return false; }
    int getCurrentShadowRotation() const { return 90; }
    /// Starts a cross-fade over again from the time given; `hourBegin` is not read.
    void setColorLight(int hour, int minutes, int hourBegin);

    Color dayColor;
    Color afternoonColor;
    Color nightColor;
    float dayFactor = 1;  // in-game minutes per second of game time

    int hour = 0;     // 0 to 23
    int minutes = 0;  // 0 to 59
    int day = 1;
    int month = 1;  // 1 to 12
    int year = 2000;
    std::array<int, MONTHS> finalMonths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // January first

    int dayBegin = 5;  // hours
    int afternoonBegin = 18;
    int nightBegin = 20;
    Ref<Transform> directionalLight;  // not read

private:
    void OnStart() override;
    void OnFrame() override;

    /// Adds whole minutes to the clock and turns the hours, days, months and years they fill.
    void AdvanceMinutes(int count);
    void UpdateLight();
    /// Points the sun at the pitch that the time of day gives from `baseAngle`.
    void PitchLight(int baseAngle);
    /// Sets the sun's pitch. Its yaw and roll become the y and z of its rotation quaternion, read as degrees, which
    /// keeps it within a degree of no yaw and no roll.
    void SetLightPitch(float angle);
    void SetAmbient(Color color);
    int LengthOfFebruary() const;

    float timer = 0;     // in-game minutes not yet on the clock
    float amount = 0;    // minutes into the cross-fade
    Color currentColor;  // where the cross-fade ends
    bool swapColor = true;
    int rotationAmount = 0;  // minutes of the day at the last pitch
    Ref<Sun> myLight;
};
