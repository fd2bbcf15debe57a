/*
 * The first deferred request that finds the status undecided settles it, from `answer` or the
 * failure switch.
 */
#include "engine/platform/services/tracking_consent.h"

#include "engine/core.h"

void LocalTrackingConsent::Request(Callback<void(TrackingStatus)> done) {
    Later(*this, [this, done = std::move(done)] {
        if (status == TrackingStatus::NotDetermined) status = IsFailing() ? TrackingStatus::Restricted : answer;
        done(status);
    });
}
