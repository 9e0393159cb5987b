/*
 * Gives a tracked object a free slot and that slot's current generation. Ending the object raises
 * the generation, so refs with the old number read as null.
 */
#include "engine/scene/ref.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/type.h"

namespace pavolia {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void detail::ThrowDeadRef(const std::type_info& refType, bool wasSet) {
    throw std::logic_error(
        fmt::format("a {} was used {}", ReadableName(refType), wasSet ? "after its target had gone" : "while empty"));
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(detail::generations.size());
        detail::generations.push_back(0);
    }
    slot_ = freeSlots.back();
    freeSlots.pop_back();
    generation_ = detail::generations[slot_];
}

void Tracked::Expire() {
    // The destructor expires again; freeing the slot twice would let two objects share it.
    if (!IsAlive()) return;
    ++detail::generations[slot_];
    freeSlots.push_back(slot_);
}

}  // namespace pavolia
