/*
 * Registers the component and turns a complaint from its table into an exception.
 */
#include "core/messenger_behaviour.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(MessengerBehaviour);

void MessengerBehaviour::Refuse(const std::string& complaint) {
    if (!complaint.empty()) throw std::logic_error(complaint);
}

}  // namespace pavolia
