#pragma once

#include "engine/core.h"

class Collider;

/// A numbered part of a level; the number is the object's name. The hero's area is the last one he entered.
class AreaInLevel : public Component {
public:
    static void Describe(Type<AreaInLevel>& type);

    int id = -1;  // -1 when the name is not a whole number

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
