#include "game/input_camera/effects/day_controller.h"

#include "engine/render/lights.h"
#include "engine/render/render_system.h"

namespace {

bool IsDusk(int hour) {
    return hour >= 16 && hour <= 19;
}

// The dawn's swing starts from the same angle as the dusk's, so that the sun comes up from under the far horizon and
// stands overhead at eight, where it stays through the day; from 270 it would sink at dawn and shine up from under the
// ground until the dusk.
constexpr int DAWN_BASE_ANGLE = 90;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

void DayController::Describe(Type<DayController>& type) {
    type.Field("dayColor", &DayController::dayColor);
    type.Field("afternoonColor", &DayController::afternoonColor);
    type.Field("nightColor", &DayController::nightColor);
    type.Field("dayFactor", &DayController::dayFactor);
    type.Field("hour", &DayController::hour);
    type.Field("minutes", &DayController::minutes);
    type.Field("day", &DayController::day);
    type.Field("month", &DayController::month);
    type.Field("year", &DayController::year);
    type.Field("finalMonths", &DayController::finalMonths);
    type.Field("dayBegin", &DayController::dayBegin);
    type.Field("afternoonBegin", &DayController::afternoonBegin);
    type.Field("nightBegin", &DayController::nightBegin);
    type.Field("directionalLight", &DayController::directionalLight);
    type.Operation("setHour", &DayController::setHour).ParameterNames({"hour", "minutes"});
    type.Operation("setColorLight", &DayController::setColorLight).ParameterNames({"hour", "minutes", "hourBegin"});
}

void DayController::OnStart() {
    myLight = GetComponent<Sun>();
    // The calendar's February otherwise follows the year only from the first new year on.
    finalMonths[1] = LengthOfFebruary();
    setHour(hour, minutes);
}

void DayController::setHour(int newHour, int newMinutes) {
    hour = newHour;
    minutes = newMinutes;
    if (IsDusk(hour)) {
        PitchLight(90);
    } else if (hour >= 5 && hour <= 8) {
        PitchLight(DAWN_BASE_ANGLE);
    } else {
        SetLightPitch(90);
    }

    if (hour == 5 || hour == 6 || IsDusk(hour)) {
        setColorLight(hour, minutes, 0);
        return;
    }
    // The fade's end is set too, since each full fade count puts the ambient light back to it.
    currentColor = getCurrentDayColor();
    SetAmbient(currentColor);
}

Color DayController::getCurrentDayColor() const {
    // Night runs over midnight, from its beginning to the day's.
    if (hour >= nightBegin || hour < dayBegin) return nightColor;
    if (hour >= dayBegin && hour < afternoonBegin) return dayColor;
    return afternoonColor;
}

void DayController::setColorLight(int newHour, int newMinutes, int /*hourBegin*/) {
    swapColor = true;
    amount = static_cast<float>(newHour * 60 + newMinutes);
}

void DayController::OnFrame() {
    timer += dayFactor * Time::Delta();
    if (timer <= 1) return;
    AdvanceMinutes(TruncateToInt(timer));
    UpdateLight();
    timer = 0;
}

void DayController::AdvanceMinutes(int count) {
    minutes += count;
    rotationAmount += count;
    amount += static_cast<float>(count);
    // A fast clock can fill more than one hour in a frame.
    while (minutes >= 60) {
        minutes -= 60;
        if (++hour <= 23) continue;
        hour = 0;
        if (++day <= finalMonths.at(month - 1)) continue;
        day = 1;
        if (++month <= MONTHS) continue;
        month = 1;
        ++year;
        finalMonths[1] = LengthOfFebruary();
    }
}

void DayController::UpdateLight() {
    const auto fade = [&](Color from, Color to) {
        if (swapColor) {
            currentColor = to;
            swapColor = false;
        }
        SetAmbient(Lerp(from, to, amount / FADE_MINUTES));
    };
    if (hour == 16 || hour == 17) {
        fade(dayColor, afternoonColor);
    } else if (hour == 18 || hour == 19) {
        fade(afternoonColor, nightColor);
    } else if (hour == 5 || hour == 6) {
        fade(nightColor, dayColor);
    }

    if (IsDusk(hour)) {
        PitchLight(90);
    } else if (hour >= 4 && hour <= 7) {
        PitchLight(DAWN_BASE_ANGLE);
    }

    if (amount >= FADE_MINUTES) {
        amount = 0;
        SetAmbient(currentColor);
        swapColor = true;
    }
}

void DayController::PitchLight(int baseAngle) {
    const int time = hour * 60 + minutes;
    rotationAmount = time;
    int angle = baseAngle + time * 180 / 240;
    if (angle > 360) angle -= 360;
    SetLightPitch(static_cast<float>(angle));
}

void DayController::SetLightPitch(float angle) {
    const Quat rotation = GetTransform().Rotation();
    GetTransform().SetRotation(Euler(angle, rotation.y, rotation.z));
}

void DayController::SetAmbient(Color color) {
    Service<RenderSystem>().stage.lighting.ambient = color;
}

int DayController::LengthOfFebruary() const {
    return IsLeapYear(year) ? 29 : 28;
}
