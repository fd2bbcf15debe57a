/*
 * Spawns a figure from a template and strips the behaviours from the states of its animator's
 * graph.
 */
#include "support/bare_figure.h"

Ref<Animator> SpawnBareFigure(std::string_view look) {
    const Ref<SceneObject> figure = Instantiate(LoadTemplate(look));
    const Ref<Animator> animator = figure->GetComponent<Animator>();
    // A copy, so that the clearing below does not reach the graph that the figure came with.
    Resource<AnimatorGraph> graph(std::make_shared<AnimatorGraph>(*animator->graph));
    for (AnimatorGraph::Layer& layer : graph->layers) {
        for (AnimatorGraph::State& state : layer.states) state.behaviours.clear();
    }
    animator->graph = graph;
    return animator;
}
