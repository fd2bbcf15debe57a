/*
 * Runs a clock against a timetable: each time that comes due shows its board and hides the one
 * before, and the step past the last board starts the fade. The fade advances for as long as its
 * image is active, so callFade can also start it outside the timetable.
 */
#include "game/core/intro_story_board.h"

#include "engine/input/input.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float FADE_RATE = 0.9f;  // alpha per second

}  // namespace

void IntroStoryBoard::Describe(Type<IntroStoryBoard>& type) {
    type.Field("fadeImage", &IntroStoryBoard::fadeImage).Required();
    type.Field("boards", &IntroStoryBoard::boards).Required();
    type.Field("times", &IntroStoryBoard::times);
    type.Operation("callFade", &IntroStoryBoard::callFade);
}

void IntroStoryBoard::OnStart() {
    if (const Ref<SceneObject> object = Scenes::FindObject("DarkVision")) darkVision = object->GetComponent<Sprite>();
    if (darkVision) darkVision->GetObject().SetActive(false);
}

void IntroStoryBoard::OnFrame() {
    if (complete) return;
    currentTime += Time::Delta();
    if (currentID < Count(times) && currentTime >= times[currentID]) TakeStep(currentID++);
    if (fadeImage->GetObject().IsActive()) AdvanceFade();
    // A click moves the clock instead of taking the step: with times 0, 4 and 8, a click at 1.5
    // sets it to 4, and the next frame shows board 1.
    if (Input::MousePressed() && currentID < Count(times)) currentTime = times[currentID];
}

void IntroStoryBoard::callFade() const {
    fadeImage->GetObject().SetActive(true);
}

void IntroStoryBoard::TakeStep(int step) const {
    if (step >= Count(boards)) return callFade();
    boards[step]->SetActive(true);
    if (step > 0) boards[step - 1]->SetActive(false);
}

void IntroStoryBoard::AdvanceFade() {
    fadeImage->SetAlpha(fadeImage->Alpha() + FADE_RATE * Time::Delta());
    if (fadeImage->Alpha() < 1) return;
    // The last board goes only once the image is opaque, so the swap is not seen.
    boards.back()->SetActive(false);
    fadeImage->GetObject().SetActive(false);
    if (darkVision) darkVision->GetObject().SetActive(true);
    complete = true;
}
