/*
 * Joins unmoving models that share a map square, layer and material into one mesh in world
 * coordinates. In each round, Take registers a model and marks it as present, then Finish drops
 * the entries without a mark and rebuilds the stale batches. Entries point into the list of
 * batches, which keeps addresses stable as it grows, and a batch is erased only once it has no
 * members.
 */
#include "engine/render/static_scenery.h"

namespace {

// Metres. Smaller squares leave out more of what lies beyond a view or its shadow map, at a draw call each: at 25 m
// the road's fullest frames, the sun's shadows redrawn, stay within 150 calls.
constexpr float SQUARE_SIZE = 25;

glm::ivec2 SquareAt(Vec3 point) {
    return {RoundToInt(point.x / SQUARE_SIZE), RoundToInt(point.z / SQUARE_SIZE)};
}

/// Such a model, the ground above all, is shared out among the squares, so that what is out of view can be left out.
bool IsLarge(const Model& model) {
    return Length(Flat(model.WorldBounds().Size())) > SQUARE_SIZE;
}

// The first corner alone decides, so a triangle belongs to exactly one square. Merge and PartIn
// must agree on this, or triangles would go missing.
glm::ivec2 SquareOfTriangle(const Model& model, size_t firstIndex) {
    const Mesh& mesh = model.GetMesh();
    return SquareAt(model.GetTransform().PointToWorld(mesh.vertices[mesh.indices[firstIndex]].position));
}

Mesh PartIn(glm::ivec2 square, const Model& model) {
    constexpr uint32_t ABSENT = ~0u;
    const Mesh& whole = model.GetMesh();
    Mesh part;
    std::vector<uint32_t> newIndices(whole.vertices.size(), ABSENT);
    for (size_t first = 0; first < whole.indices.size(); first += 3) {
        if (SquareOfTriangle(model, first) != square) continue;
        for (const uint32_t index : std::span(whole.indices).subspan(first, 3)) {
            // A vertex shared by several triangles is copied once, at its first use.
            if (newIndices[index] == ABSENT) {
                newIndices[index] = static_cast<uint32_t>(part.vertices.size());
                part.vertices.push_back(whole.vertices[index]);
            }
            part.indices.push_back(newIndices[index]);
        }
    }
    return part;
}

bool Fits(const StaticScenery::Batch& batch, const Model& model) {
    return batch.layer == model.GetObject().layer && batch.material == model.GetMaterial();
}

}  // namespace

bool StaticScenery::Take(Model& model) {
    Entry& entry = entries[&model];
    // True for a new entry, and when the Ref no longer stands for the model at this address.
    // Unmerge uses the old pointer just for comparison.
    if (entry.model != &model) {
        Unmerge(&model, entry);
        entry = {.model = model, .matrix = model.GetTransform().Matrix()};
        if (model.materials.size() == 1 && !DrawCall{.material = &model.GetMaterial()}.IsTransparent()) Merge(entry);
        ++version;
    }
    // A model that has moved returns without its mark, so Finish takes it out of its batches.
    if (entry.matrix != model.GetTransform().Matrix()) {
        model.isStatic = false;
        return false;
    }
    // All batches of an entry were chosen by the same layer and material, so checking the first is
    // enough. The entry stays, without batches, and the model is drawn by itself.
    if (!entry.batches.empty() && !Fits(*entry.batches[0], model)) Unmerge(&model, entry);
    entry.wasTaken = true;
    return !entry.batches.empty();
}

void StaticScenery::Finish() {
    for (auto each = entries.begin(); each != entries.end();) {
        if (std::exchange(each->second.wasTaken, false)) {
            ++each;
            continue;
        }
        Unmerge(each->first, each->second);
        each = entries.erase(each);
        ++version;
    }
    std::erase_if(batches, [](const Batch& batch) { return batch.members.empty(); });
    for (Batch& batch : batches) {
        if (std::exchange(batch.isStale, false)) Rebuild(batch);
    }
}

void StaticScenery::Merge(Entry& entry) {
    const Model& model = *entry.model;
    const auto join = [&](glm::ivec2 square) {
        if (std::ranges::find(entry.batches, square, &Batch::square) != entry.batches.end()) return;
        Batch& batch = BatchFor(model, square);
        batch.members.push_back(&model);
        batch.isStale = true;
        entry.batches.push_back(&batch);
    };
    if (!IsLarge(model)) return join(SquareAt(model.WorldBounds().Center()));
    // Many triangles share a square; `join` ignores those that the entry already has.
    for (size_t first = 0; first < model.GetMesh().indices.size(); first += 3) join(SquareOfTriangle(model, first));
}

void StaticScenery::Unmerge(const Model* model, Entry& entry) {
    for (Batch* batch : entry.batches) {
        std::erase(batch->members, model);
        batch->isStale = true;
    }
    entry.batches.clear();
}

StaticScenery::Batch& StaticScenery::BatchFor(const Model& model, glm::ivec2 square) {
    const auto found =
        std::ranges::find_if(batches, [&](const Batch& batch) { return batch.square == square && Fits(batch, model); });
    if (found != batches.end()) return *found;
    return batches.emplace_back(Batch{square, model.GetObject().layer, model.GetMaterial()});
}

void StaticScenery::Rebuild(Batch& batch) {
    batch.mesh.Clear();
    for (const Model* model : batch.members) {
        if (IsLarge(*model)) {
            batch.mesh.Append(PartIn(batch.square, *model), model->GetTransform().Matrix());
        } else {
            batch.mesh.Append(model->GetMesh(), model->GetTransform().Matrix());
        }
    }
    batch.mesh.Commit();
}
