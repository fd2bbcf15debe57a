#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/data/data_node.h"

/// Fills a graph from a `<Graph>` file and the one it is based on (docs/content.md has the format).
class GraphReader {
public:
    explicit GraphReader(AnimatorGraph& graph) : graph(graph) {}

    void ReadFile(const std::string& file);

private:
    using State = AnimatorGraph::State;
    using Transition = AnimatorGraph::Transition;

    /// What the names within one layer stand for.
    struct Names {
        std::map<std::string, std::vector<int>, std::less<>> states;  // of a state, a group or a set
        std::map<std::string, std::vector<Transition>, std::less<>> choices;
    };

    void ReadParameters(const DataNode& element);
    void ReadLayer(const DataNode& element);
    void ReadRetime(const DataNode& element);

    void ReadGroup(const DataNode& element, State shared);
    void ReadState(const DataNode& element, State state);
    void ReadShared(const DataNode& element, State& state);
    void AddBehaviour(const DataNode& element, State& state);
    void Name(const DataNode& element, std::vector<int> states);

    void ReadTransition(const DataNode& element);
    std::vector<Transition> ReadTargets(const DataNode& element) const;
    AnimatorGraph::Condition ReadCondition(const DataNode& where, std::string_view text) const;

    const AnimationClip* ClipNamed(const DataNode& where, const std::string& name) const;
    int ParameterNamed(const DataNode& where, std::string_view name) const;
    static std::vector<int> StatesNamed(const DataNode& list, const Names& names);
    std::vector<State>& States() { return graph.layers.back().states; }

    AnimatorGraph& graph;
    std::vector<Names> layerNames;
    std::vector<std::string> files;
};
