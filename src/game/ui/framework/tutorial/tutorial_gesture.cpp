/*
 * Runs the hints' tweens: each list holds at most one record per element, started or restarted by
 * a call and advanced once a frame until it ends, is removed and calls back. Callbacks may start
 * or stop tweens in the middle of a walk, so a walk keeps its place in a member cursor that
 * removals correct, and holds no reference to a record across a callback. Three lists share the
 * timed walk; the one that follows a target has its own, as it ends on arrival and not after a
 * duration.
 */
#include "game/ui/framework/tutorial/tutorial_gesture.h"

#include "engine/ui/widget.h"

namespace {

/// Two world positions closer than this are one.
constexpr float ARRIVED_SQR_DISTANCE = 1e-10f;

template <class Record, class Key>
int IndexOf(const std::vector<Record>& list, Key Record::* key, const Key& element) {
    // The member pointer serves as the projection, so one search fits every record type, whichever
    // field holds its element.
    const auto found = std::ranges::find(list, element, key);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Keeps the walk's place: a record taken out before it moves the rest one back.
template <class Record>
void RemoveAt(std::vector<Record>& list, int index, int& cursor) {
    list.erase(list.begin() + index);
    // With the cursor at 3, taking out record 1 moves record 3 to place 2, and the cursor with it.
    // Taking out the record at the cursor leaves the cursor alone, as the next one slides into its
    // place.
    if (index < cursor) --cursor;
}

template <class Record, class Key>
void Stop(std::vector<Record>& list, Key Record::* key, const Key& element, int& cursor) {
    const int index = IndexOf(list, key, element);
    if (index >= 0) RemoveAt(list, index, cursor);
}

/// The record of that element starts again with the new values, or a new one is appended.
template <class Record, class Key>
void Start(std::vector<Record>& list, Key Record::* key, Record record) {
    const int index = IndexOf(list, key, record.*key);
    if (index >= 0) {
        // Replacing in place keeps the length and order, so a walk under way stays valid. A record
        // the walk has already passed takes its first step in the next frame.
        list[index] = std::move(record);
    } else {
        list.push_back(std::move(record));
    }
}

/// Advances each timed record once. The size is read again at every step, since a completion may add records to any
/// list, restart one in place or stop others; those appended now are advanced in this walk too.
template <class Record, class Apply>
void WalkTimed(std::vector<Record>& list, int& cursor, Apply apply) {
    const float delta = Time::Delta();
    for (cursor = 0; cursor < Count(list);) {
        Record& record = list[cursor];
        record.currentTime += delta;
        // A duration of zero gives 1 without dividing, and the record ends on this step. At 0.1 s
        // a frame, a tween of 0.25 s gets 0.4, 0.8 and then 1.
        apply(record, record.duration > 0 ? Clamp01(record.currentTime / record.duration) : 1.0f);
        if (record.currentTime < record.duration) {
            ++cursor;
            continue;
        }
        record.currentTime = 0;
        // The callback is moved out and the record removed before the call. A completion often
        // starts a tween on the same element, as a press starts its release; with the old record
        // still there, the new one would overwrite it and then be removed in its stead. The call
        // may also reallocate the list, so record must not be used after it.
        const Callback<void()> finished = std::move(record.onFinishDelegate);
        RemoveAt(list, cursor, cursor);
        finished();
    }
    // At -1 no index is below the cursor, so removals between walks leave it alone.
    cursor = -1;
}

}  // namespace

// The order decides when a chained tween takes its first step. One started in a later list moves
// in the same frame, as when a fade's end starts a move; one started in an earlier list waits for
// the next frame, as when a move's end starts a press.
void TutorialGesture::OnFrame() {
    UpdateScaleWidget();
    UpdateFadeWidget();
    UpdateMoveObject();
    UpdateMoveObjectToTransform();
}

// Sizes.

void TutorialGesture::ScaleWidget(Ref<Widget> widget, Vec2 startSize, Vec2 endSize, float duration,
                                  Callback<void()> onFinishDelegate) {
    Start(ScaleList, &ScaleTextureData::widget, {widget, startSize, endSize, 0, duration, std::move(onFinishDelegate)});
}

void TutorialGesture::StopScaleWidget(Ref<Widget> widget) {
    Stop(ScaleList, &ScaleTextureData::widget, widget, scaleCursor);
}

int TutorialGesture::IndexOnScaleList(Ref<Widget> widget) const {
    return IndexOf(ScaleList, &ScaleTextureData::widget, widget);
}

void TutorialGesture::UpdateScaleWidget() {
    WalkTimed(ScaleList, scaleCursor, [](const ScaleTextureData& record, float ratio) {
        // Whole units, as a texture's dimensions are.
        if (record.widget) record.widget->SetSize(glm::trunc(Lerp(record.startSize, record.endSize, ratio)));
    });
}

// Alphas.

void TutorialGesture::FadeWidget(Ref<Widget> widget, float startAlpha, float endAlpha, float duration,
                                 Callback<void()> onFinishDelegate) {
    Start(FadeList, &FadeWidgetData::widget, {widget, startAlpha, endAlpha, 0, duration, std::move(onFinishDelegate)});
}

void TutorialGesture::StopFadeWidget(Ref<Widget> widget) {
    Stop(FadeList, &FadeWidgetData::widget, widget, fadeCursor);
}

int TutorialGesture::IndexOnFadeList(Ref<Widget> widget) const {
    return IndexOf(FadeList, &FadeWidgetData::widget, widget);
}

void TutorialGesture::UpdateFadeWidget() {
    WalkTimed(FadeList, fadeCursor, [](const FadeWidgetData& record, float ratio) {
        if (record.widget) record.widget->SetAlpha(Lerp(record.startAlpha, record.endAlpha, ratio));
    });
}

// Places over a time.

void TutorialGesture::MoveTransform(Ref<Transform> moveTransform, Vec3 startPosition, Vec3 endPosition, float duration,
                                    Callback<void()> onFinishDelegate) {
    Start(MoveList, &MoveTransfomData::moveTransform,
          {moveTransform, startPosition, endPosition, 0, duration, std::move(onFinishDelegate)});
}

void TutorialGesture::StopMoveTransform(Ref<Transform> moveTransform) {
    // Searches only the timed moves; the same transform may also have a record in the following
    // list, which is stopped separately.
    Stop(MoveList, &MoveTransfomData::moveTransform, moveTransform, moveCursor);
}

int TutorialGesture::IndexOnMoveList(Ref<Transform> moveTransform) const {
    return IndexOf(MoveList, &MoveTransfomData::moveTransform, moveTransform);
}

void TutorialGesture::UpdateMoveObject() {
    WalkTimed(MoveList, moveCursor, [](const MoveTransfomData& record, float ratio) {
        if (record.moveTransform)
            record.moveTransform->SetLocalPosition(Lerp(record.startPosition, record.endPosition, ratio));
    });
}

// Following a target.

void TutorialGesture::MoveTransformToTransform(Ref<Transform> moveTransform, Ref<Transform> target, float speed,
                                               Callback<void()> onFinishDelegate) {
    // The record holds no start and no elapsed time, so a new target takes effect from wherever
    // the transform stands.
    const int index = IndexOnMoveToTransformList(moveTransform);
    if (index < 0) {
        MoveToTransformList.push_back({moveTransform, target, speed, std::move(onFinishDelegate)});
        return;
    }
    MoveTransfomToTransformData& record = MoveToTransformList[index];
    record.target = target;
    record.speed = speed;
    record.onFinishDelegate = std::move(onFinishDelegate);
}

void TutorialGesture::StopMoveTransformToTransform(Ref<Transform> moveTransform) {
    Stop(MoveToTransformList, &MoveTransfomToTransformData::moveTransform, moveTransform, moveToTransformCursor);
}

int TutorialGesture::IndexOnMoveToTransformList(Ref<Transform> moveTransform) const {
    return IndexOf(MoveToTransformList, &MoveTransfomToTransformData::moveTransform, moveTransform);
}

void TutorialGesture::UpdateMoveObjectToTransform() {
    const float delta = Time::Delta();
    int& cursor = moveToTransformCursor;
    for (cursor = 0; cursor < Count(MoveToTransformList);) {
        MoveTransfomToTransformData& record = MoveToTransformList[cursor];
        // Unlike a timed record, this one is dropped without its callback.
        if (!record.moveTransform || !record.target) {
            // What it moved or followed has gone with its object: nothing is left to arrive.
            RemoveAt(MoveToTransformList, cursor, cursor);
            continue;
        }
        Transform& moved = *record.moveTransform;
        const Vec3 goal = record.target->Position();
        const float distance = Distance(moved.Position(), goal);
        // The step never exceeds what is left: at speed 3 and 0.1 s it is 0.3, but with 0.2 to go
        // it is 0.2 and the goal is set exactly. A distance of zero takes that branch too, so no
        // zero vector is normalized.
        const float step = std::clamp(record.speed * delta, 0.0f, distance);
        moved.SetPosition(step >= distance ? goal : moved.Position() + Normalized(goal - moved.Position()) * step);
        // Compares squares, so the limit of 1e-10 means a distance of 1e-5. A target that keeps
        // ahead of the step keeps the record alive.
        if (SqrDistance(moved.Position(), goal) >= ARRIVED_SQR_DISTANCE) {
            ++cursor;
            continue;
        }
        // Taken out before the call for the same reason as in WalkTimed: the callback may add a
        // record for this transform.
        const Callback<void()> arrived = std::move(record.onFinishDelegate);
        RemoveAt(MoveToTransformList, cursor, cursor);
        arrived();
    }
    cursor = -1;
}
