#pragma once

#include <vector>

#include "engine/data/operation.h"

/// Operations that content wires to a field: `onClick="../Door->Open(2.5); /Bell:AudioSource->Play()"`.
class Calls {
public:
    /// Calls them in order, passing over destroyed targets.
    void operator()() const;
    bool empty() const { return calls.empty(); }

private:
    friend struct Codec<Calls>;

    struct Call {
        Ref<Component> target;
        const Operation* operation = nullptr;
        std::vector<Argument> arguments;
    };

    std::vector<Call> calls;
};

template <>
struct Codec<Calls> {
    static void Read(Calls& value, const DataNode& node);
    static void Remap(Calls& value, const CloneMap& map);
};
