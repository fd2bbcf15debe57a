/*
 * Builds an AnimatorGraph from a graph file, after first reading the file it is based on into the
 * same graph. Names are resolved to indices as they are met, so clips, parameters, sets and
 * choices must come before their use, while a layer's transitions wait until all its states are
 * read. layerNames runs parallel to graph.layers, and its last entry gives the names of the layer
 * being read. Groups pass a State by value down to their children, which extend it and append the
 * finished states to the layer. States and parameters are appended and not removed, which keeps
 * the stored indices valid.
 */
#include "engine/animation/authoring/graph_reader.h"

#include <numeric>

#include "engine/core.h"
#include "engine/data/xml_file.h"

namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The end is exclusive, so equal bounds give an empty list.
std::vector<int> IndicesBetween(int first, int end) {
    std::vector<int> indices(end - first);
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

std::vector<float> ReadRisingTimes(const DataNode& element, std::string_view attribute) {
    constexpr std::size_t MOST_TIMES = 64;
    const std::vector<float> times = ReadNumbers(element.WithText(element.Get<std::string>(attribute)), 1, MOST_TIMES);
    // The search finds a neighbour that is equal as well as one that falls, so "0.2 0.5 0.5"
    // fails.
    if (times.front() <= 0 || std::ranges::adjacent_find(times, std::greater_equal()) != times.end()) {
        element.Fail("the times in \"{}\" must rise from above 0", attribute);
    }
    return times;
}

}  // namespace

void GraphReader::ReadFile(const std::string& file) {
    const XmlFile document(file);
    const DataNode root = document.Root("Graph");
    root.AllowOnly("base clips");
    // The file is listed before its base is read, so that a circle of bases is caught by the test
    // below.
    files.push_back(file);
    if (const auto base = root.Attribute("base")) {
        const std::string baseFile = Service<Content>().FileOf(AnimatorGraph::KIND, base->Text());
        if (baseFile.empty() || Contains(files, baseFile)) base->Fail("it cannot be based on \"{}\"", base->Text());
        // The whole chain shares one clip set, loaded by the file at its root.
        if (root.Attribute("clips")) root.Fail("it has the clips of its base");
        // The base's layers and parameters go in first, so its first layer is also the first of
        // the finished graph, to which "showsOver" and <Retime> refer.
        ReadFile(baseFile);
    } else {
        const auto name = root.Get<std::string>("clips");
        try {
            // The clips must be there before any layer is read, since masks and states look up
            // joints and clips in them.
            graph.clips = Resource<ClipSet>::Load(name);
        } catch (const std::exception&) {
            root.RethrowHere();
        }
    }

    for (const DataNode& element : root.Children()) {
        if (element.Name() == "Layer") {
            ReadLayer(element);
        } else if (element.Name() == "Retime") {
            ReadRetime(element);
        } else {
            // Any other element ends up here, and the reader rejects kinds it does not know.
            ReadParameters(element);
        }
    }
    // A base passes through here too, so it needs a layer of its own.
    if (graph.layers.empty()) root.Fail("a graph needs a layer");
}

void GraphReader::ReadParameters(const DataNode& element) {
    const std::string_view kind = element.Name();
    if (!Contains(Words("Bools Ints Floats Triggers"), kind)) element.Fail("a graph has no such element");
    element.AllowOnly("names value");
    // Parameters of every kind are stored as a float: a bool becomes 0 or 1, which the conditions
    // "Name" and "!Name" build on. One value serves all the names of the element.
    const float value = kind == "Bools" ? static_cast<float>(element.Get("value", false)) : element.Get("value", 0.0f);
    const auto names = element.Get<std::string>("names");
    for (const std::string_view name : Words(names)) {
        // Names are compared by hash, and the base's parameters count too, so a file cannot
        // declare one of them again.
        if (graph.FindParameter(HashName(name)) != AnimatorGraph::NONE) element.Fail("\"{}\" is declared twice", name);
        graph.parameters.push_back({HashName(name), kind == "Triggers", value});
    }
}

void GraphReader::ReadLayer(const DataNode& element) {
    element.AllowOnly("name mask showsOver");
    // Both lists must grow together, as Name and States work on the last entry of each.
    layerNames.emplace_back();
    AnimatorGraph::Layer& layer = graph.layers.emplace_back();
    layer.mask = element.Get("mask", std::string());
    // The mask is optional, but one that is given must be a joint of the clip set.
    if (!layer.mask.empty() && std::ranges::count(graph.clips->joints, layer.mask, &AnimatedJoint::name) == 0) {
        element.Fail("the clips have no joint \"{}\"", layer.mask);
    }
    // These names belong to the first layer. In the first layer itself no state is known yet at
    // this point, so naming one there fails.
    if (const auto list = element.Attribute("showsOver")) layer.showsOver = StatesNamed(*list, layerNames.front());

    // The path starts with the layer's name, and each group and state adds its own, as in
    // "Base.Ground.Idle".
    const State shared{.path = element.Get<std::string>("name")};
    // Transitions are put aside because they may name states further down, and one without "from"
    // must see all states of the layer. Sets and choices are resolved at once and so can name just
    // what stands above them.
    std::vector<DataNode> fromAny;
    std::vector<DataNode> fromSome;
    for (const DataNode& child : element.Children()) {
        if (child.Name() == "State") {
            ReadState(child, shared);
        } else if (child.Name() == "Group") {
            ReadGroup(child, shared);
        } else if (child.Name() == "Set") {
            child.AllowOnly("name states");
            Name(child, StatesNamed(child.WithText(child.Get<std::string>("states")), layerNames.back()));
        } else if (child.Name() == "Choice") {
            child.AllowOnly("name");
            std::vector<Transition> options;
            // The options are flattened into one list. An option that leads to an earlier choice
            // adds all the options of that choice.
            for (const DataNode& option : child.Children()) {
                option.AllowOnly("to if drops");
                Append(options, ReadTargets(option));
            }
            layerNames.back().choices[child.Get<std::string>("name")] = std::move(options);
        } else if (child.Name() == "Transition") {
            (child.Attribute("from") ? fromSome : fromAny).push_back(child);
        } else {
            child.Fail("a layer has no such element");
        }
    }
    if (layer.states.empty()) element.Fail("a layer needs a state");

    // These go first, so in each state's list the transitions from any state stand before those
    // that name their source.
    for (const DataNode& transition : fromAny) ReadTransition(transition);
    for (const DataNode& transition : fromSome) ReadTransition(transition);
}

void GraphReader::ReadRetime(const DataNode& element) {
    element.AllowOnly("states from to");
    if (graph.layers.empty()) element.Fail("there is no layer yet");
    const std::vector<float> from = ReadRisingTimes(element, "from");
    const std::vector<float> to = ReadRisingTimes(element, "to");
    // The times are matched in pairs, the first of "from" with the first of "to" and so on.
    if (from.size() != to.size()) element.Fail("\"from\" and \"to\" must be equally long");
    for (const int state : StatesNamed(element.WithText(element.Get<std::string>("states")), layerNames.front())) {
        for (AnimatorGraph::Motion& motion : graph.layers.front().states[state].motions) {
            // The state gets its own copy, so other states playing the same clip keep their
            // timing. The graph owns the copy through a shared pointer, so the plain pointer in
            // the motion stays valid when the list grows.
            graph.retimedClips.push_back(std::make_shared<AnimationClip>(motion.clip->Retimed(from, to)));
            motion.clip = graph.retimedClips.back().get();
        }
    }
}

void GraphReader::ReadGroup(const DataNode& element, State shared) {
    element.AllowOnly("name tag speedBy");
    // The group's name, tag, speed and behaviours must be in the shared state before any child
    // copies it.
    ReadShared(element, shared);
    // States are appended in reading order, so those added from here to the end of the loop are
    // the group's, nested groups included. With 3 states before and 5 after, the group's name
    // stands for 3 and 4.
    const int first = Count(States());
    for (const DataNode& child : element.Children()) {
        if (child.Name() == "State") ReadState(child, shared);
        if (child.Name() == "Group") ReadGroup(child, shared);
        if (child.Name() == "Motion") child.Fail("only a state has motions");
    }
    Name(element, IndicesBetween(first, Count(States())));
}

void GraphReader::ReadState(const DataNode& element, State state) {
    element.AllowOnly("name tag speedBy clip blend");
    ReadShared(element, state);
    // The path is complete only now that the state's own name has been added.
    state.pathHash = HashName(state.path);
    for (const DataNode& child : element.Children()) {
        if (child.Name() == "State" || child.Name() == "Group") child.Fail("only a group holds states");
        // Other elements are behaviours, which ReadShared has already taken.
        if (child.Name() != "Motion") continue;
        child.AllowOnly("clip at");
        const std::vector<float> at = ReadNumbers(child.WithText(child.Get<std::string>("at")), 1, 2);
        // One number places the motion on a line and two on a plane, the missing one counting as
        // 0.
        const Vec2 place(at.front(), at.size() > 1 ? at.back() : 0);
        if (std::ranges::count(state.motions, place, &AnimatorGraph::Motion::place) > 0)
            child.Fail("the place is taken");
        state.motions.push_back({ClipNamed(child, child.Get<std::string>("clip")), place});
    }

    if (!state.motions.empty()) {
        // The axes are views into this text, so it has to outlive them in a variable of its own.
        const auto blend = element.Get<std::string>("blend");
        const std::vector<std::string_view> axes = Words(blend);
        if (axes.empty() || axes.size() > 2) element.Fail("a blend follows one or two parameters");
        state.blendX = ParameterNamed(element, axes.front());
        if (axes.size() == 2) state.blendY = ParameterNamed(element, axes.back());
    } else if (const std::string clip = element.Get("clip", element.Get<std::string>("name")); !clip.empty()) {
        // The clip has the state's name unless "clip" says otherwise. An empty "clip" gives a
        // state without motions.
        state.motions.push_back({ClipNamed(element, clip), {}});
    }
    // The count before the state is appended is the index it is about to get.
    Name(element, {Count(States())});
    States().push_back(std::move(state));
}

/// What a group hands down to its states, and a state may also have of its own.
void GraphReader::ReadShared(const DataNode& element, State& state) {
    state.path += "." + element.Get<std::string>("name");
    // A tag or speed given here replaces the one handed down, whereas behaviours are added to
    // those handed down.
    if (const auto tag = element.Attribute("tag")) state.tagHash = HashName(tag->Text());
    if (const auto name = element.Attribute("speedBy")) state.speedParameter = ParameterNamed(*name, name->Text());
    for (const DataNode& child : element.Children()) {
        if (!Contains(Words("State Group Motion"), child.Name())) AddBehaviour(child, state);
    }
}

void GraphReader::AddBehaviour(const DataNode& element, State& state) {
    try {
        const TypeInfo& type = Service<TypeRegistry>().ClassOf(element);
        std::unique_ptr<StateBehaviour> model = type.Create<StateBehaviour>();
        type.ReadFields(*model, element);
        // The lists grow after the fields have been read, so a failure leaves no half-made entry.
        // States take over this index from their group and so share one model among them.
        state.behaviours.push_back(Count(graph.behaviours));
        graph.behaviours.push_back({&type, std::move(model)});
    } catch (const std::exception&) {
        element.RethrowHere();
    }
}

void GraphReader::Name(const DataNode& element, std::vector<int> states) {
    // States, groups and sets share one set of names per layer, and emplace leaves an existing
    // entry as it was.
    if (!layerNames.back().states.emplace(element.Get<std::string>("name"), std::move(states)).second) {
        element.Fail("the name is taken in this layer");
    }
}

void GraphReader::ReadTransition(const DataNode& element) {
    element.AllowOnly("from except to if after fade drops reenter");
    const std::optional<DataNode> from = element.Attribute("from");
    const std::optional<DataNode> except = element.Attribute("except");
    const std::vector<int> sources = from ? StatesNamed(*from, layerNames.back()) : IndicesBetween(0, Count(States()));
    const std::vector<int> excepted = except ? StatesNamed(*except, layerNames.back()) : std::vector<int>();
    // A transition from any state would also lead from its target to itself, so that needs
    // "reenter". One with "from" may do so by default, since its sources were chosen by name.
    const bool mayReenter = element.Get("reenter", from.has_value());

    // Every source gets its own copy of every target: two sources and a choice of three options
    // make six transitions, less those skipped below.
    for (Transition& transition : ReadTargets(element)) {
        transition.after = element.Get("after", transition.after);
        transition.fade = element.Get("fade", transition.fade);
        for (const int source : sources) {
            if (Contains(excepted, source) || (source == transition.target && !mayReenter)) continue;
            States()[source].transitions.push_back(transition);
        }
    }
}

/// One transition for a state, and one for each option of a choice.
std::vector<AnimatorGraph::Transition> GraphReader::ReadTargets(const DataNode& element) const {
    std::vector<AnimatorGraph::Condition> conditions;
    std::vector<int> consumed;
    // The words are views into this text, hence the variable. The same goes for the drops below.
    const std::string tests = element.Get("if", std::string());
    for (const std::string_view text : Words(tests)) {
        conditions.push_back(ReadCondition(element, text));
        // A tested trigger is used up by the transition without being listed in "drops".
        consumed.push_back(conditions.back().parameter);
    }
    const std::string drops = element.Get("drops", std::string());
    for (const std::string_view name : Words(drops)) {
        // Here "all" covers the parameters declared up to this point in the file.
        Append(consumed,
               name == "all" ? IndicesBetween(0, Count(graph.parameters)) : std::vector{ParameterNamed(element, name)});
    }
    // Bools, ints and floats are tested as well but keep their value, so only triggers stay in the
    // list.
    std::erase_if(consumed, [&](int parameter) { return !graph.parameters[parameter].isTrigger; });

    const auto to = element.Get<std::string>("to");
    const Names& names = layerNames.back();
    std::vector<Transition> targets;
    // A choice is looked for first and so hides a state of the same name.
    if (const auto choice = names.choices.find(to); choice != names.choices.end()) {
        targets = choice->second;
    } else {
        const std::vector<int> states = StatesNamed(element.WithText(to), names);
        // A group or set will do as a target too, if it holds exactly one state.
        if (states.size() != 1) element.Fail("\"{}\" is not one state", to);
        targets.push_back({.target = states.front()});
    }
    for (Transition& target : targets) {
        // A choice's option keeps its own conditions, and those of the transition leading to it
        // are put in front of them.
        target.conditions.insert(target.conditions.begin(), conditions.begin(), conditions.end());
        Append(target.consumed, consumed);
    }
    return targets;
}

/// "Name", "!Name", "Name=2", "Name<2" or "Name>2".
AnimatorGraph::Condition GraphReader::ReadCondition(const DataNode& where, std::string_view text) const {
    using Test = AnimatorGraph::Condition::Test;
    // Bools are stored as 0 and 1, so "!Name" asks for 0 and a bare "Name" for anything else.
    if (text.starts_with('!')) return {ParameterNamed(where, text.substr(1)), Test::Equal, 0};
    const std::size_t sign = text.find_first_of("=<>");
    if (sign == text.npos) return {ParameterNamed(where, text), Test::Different, 0};
    const Test test = text[sign] == '=' ? Test::Equal : (text[sign] == '<' ? Test::Less : Test::Greater);
    // In "Speed<2" the sign is at 5, which leaves "Speed" before it and "2" after it.
    return {ParameterNamed(where, text.substr(0, sign)), test, where.WithText(text.substr(sign + 1)).As<float>()};
}

const AnimationClip* GraphReader::ClipNamed(const DataNode& where, const std::string& name) const {
    const AnimationClip* clip = graph.clips->Find(name);
    if (!clip) where.Fail("there is no clip \"{}\"", name);
    return clip;
}

int GraphReader::ParameterNamed(const DataNode& where, std::string_view name) const {
    const int parameter = graph.FindParameter(HashName(name));
    if (parameter == AnimatorGraph::NONE) where.Fail("there is no parameter \"{}\"", name);
    return parameter;
}

std::vector<int> GraphReader::StatesNamed(const DataNode& list, const Names& names) {
    std::vector<int> states;
    // The result follows the order of the list, and a state reached through two names appears
    // twice.
    for (const std::string_view name : Words(list.Text())) {
        const auto found = names.states.find(name);
        if (found == names.states.end()) list.Fail("there is no state \"{}\"", name);
        Append(states, found->second);
    }
    return states;
}
