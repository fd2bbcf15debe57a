#pragma once

#include "engine/core.h"

class Sprite;

/// Shows picture boards one after another on a timetable, and ends with a fade. A click brings on the next step.
class IntroStoryBoard : public Component {
public:
    static void Describe(Type<IntroStoryBoard>& type);

    void callFade() const;
    bool isComplete() const { return complete; }
    void next(Ref<SceneObject> /*board*/) {}

    Ref<Sprite> fadeImage;
    std::vector<Ref<SceneObject>> boards;
    std::vector<float> times;  // seconds into the scene: one for each board, and a last one for the fade

private:
    void OnStart() override;
    void OnFrame() override;

    void TakeStep(int step) const;
    void AdvanceFade();

    Ref<Sprite> darkVision;  // what stays on the screen afterwards
    float currentTime = 0;
    int currentID = 0;
    bool complete = false;
};
