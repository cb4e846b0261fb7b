/*
 * Marks the lifeline dead before dropping the target's own hold, so that surviving handles read
 * null.
 */
#include "engine/base/handle.h"

namespace sugarvane {

Tracked::Tracked() : lifeline_(new Lifeline) {}

Tracked::~Tracked() {
    lifeline_->alive = false;
    Release(lifeline_);
}

void Tracked::Release(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

}  // namespace sugarvane
