#pragma once

#include "engine/behaviour/task.h"
#include "engine/core.h"

class Renderer;

namespace AiTasks {

/// Fades a body out and destroys it.
class RemoveObject : public Behaviour::Task {
public:
    static void Describe(Type<RemoveObject>& type);

    float amount = 2;  // alpha per second

private:
    void OnCreate() override;
    Behaviour::Status OnUpdate() override;

    std::vector<Ref<Renderer>> objectRenderer;
    Color color = Color::WHITE;
};

}  // namespace AiTasks
