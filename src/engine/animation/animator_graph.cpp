/*
 * Has a reader fill the graph in place from its file, and finds a parameter's index by hash.
 */
#include "engine/animation/animator_graph.h"

#include "engine/animation/authoring/graph_reader.h"

AnimatorGraph::AnimatorGraph(const std::string& file) {
    GraphReader(*this).ReadFile(file);
}

int AnimatorGraph::FindParameter(int hash) const {
    const auto found = std::ranges::find(parameters, hash, &Parameter::hash);
    return found == parameters.end() ? NONE : static_cast<int>(found - parameters.begin());
}
