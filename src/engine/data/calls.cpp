/*
 * Turns the text of a wired field into a list of calls, and later makes them. Reading splits the
 * text at semicolons, finds each target and its operation, and has the operation's parameters read
 * the arguments, so a bad path, name or count fails while reading and not when the field is
 * called. A remap then points targets and object arguments at their copies.
 */
#include "engine/data/calls.h"

#include "engine/base/text.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"

namespace {

/// The component that the path names, or else the first on that object which publishes the operation.
Ref<Component> FindTarget(const DataNode& path, std::string_view operation) {
    const auto named = path.As<Ref<Object>>();
    if (!named) path.Fail("the call of {} has no target", operation);
    const auto object = named.As<SceneObject>();
    for (const Ref<Component>& each :
         object ? object->GetComponents<Component>() : std::vector{named.As<Component>()}) {
        if (each->GetType().FindOperation(operation)) return each;
    }
    path.Fail("\"{}\" has no operation {}", path.Text(), operation);
}

}  // namespace

void Calls::operator()() const {
    for (const Call& call : calls) {
        // Tested just before each call, so a target that an earlier call destroys is passed over
        // too.
        if (call.target) call.operation->Invoke(*call.target, call.arguments);
    }
}

void Codec<Calls>::Read(Calls& value, const DataNode& node) {
    value.calls.clear();
    for (const std::string_view text : SplitList(node.Text(), ';')) {
        const std::size_t arrow = text.find("->");
        const std::size_t open = text.find('(', arrow);
        // Without an arrow, the search for the bracket starts at npos and finds nothing, so this
        // test catches that too. In "../Door->Open(2.5)" arrow is 7 and open is 13, so the name is
        // 4 characters from 9 and the argument text 3 from 14.
        if (open == text.npos || !text.ends_with(')')) node.Fail("\"{}\" is not of the form path->Name(...)", text);
        const std::string_view name = Trim(text.substr(arrow + 2, open - arrow - 2));

        Calls::Call call{FindTarget(node.WithText(text.substr(0, arrow)), name)};
        // Not null, as FindTarget returns only a component whose type has this operation.
        call.operation = call.target->GetType().FindOperation(name);
        const std::vector<Parameter>& parameters = call.operation->parameters;
        const std::vector<DataNode> arguments = node.WithText(text.substr(open + 1, text.size() - open - 2)).Items();
        if (arguments.size() != parameters.size()) node.Fail("{} takes {} arguments", name, parameters.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) call.arguments.push_back(parameters[i].read(arguments[i]));
        value.calls.push_back(std::move(call));
    }
}

void Codec<Calls>::Remap(Calls& value, const CloneMap& map) {
    for (Calls::Call& call : value.calls) {
        Codec<Ref<Component>>::Remap(call.target, map);
        for (Argument& argument : call.arguments) {
            if (auto* object = std::get_if<Ref<Object>>(&argument)) Codec<Ref<Object>>::Remap(*object, map);
        }
    }
}
