#pragma once

#include <list>

#include "engine/render/model.h"

/// Merges static models into one mesh for each square of the map, and keeps up as they come, go and change.
class StaticScenery {
public:
    struct Batch {
        glm::ivec2 square;
        int layer = 0;
        Material material;
        std::vector<const Model*> members;
        Mesh mesh;  // in the world
        bool isStale = true;
    };

    /// Call it for each enabled static model, and then Finish. False when the model must be drawn by itself.
    bool Take(Model& model);
    void Finish();

    const std::list<Batch>& Batches() const { return batches; }
    /// Changes whenever a static model comes or goes.
    int Version() const { return version; }

private:
    struct Entry {
        Ref<Model> model;
        Mat4 matrix;
        std::vector<Batch*> batches;  // none once it has left the merge
        bool wasTaken = false;
    };

    void Merge(Entry& entry);
    void Unmerge(const Model* model, Entry& entry);
    Batch& BatchFor(const Model& model, glm::ivec2 square);
    void Rebuild(Batch& batch);

    std::unordered_map<const Model*, Entry> entries;
    std::list<Batch> batches;
    int version = 0;
};
