// Thrown by `OnLoaded` for a value that proves wrong only beside the other fields. The scene builder adds its place.
#pragma once

#include "engine/assets/data.h"

namespace pavolia {

class FieldError : public ContentError {
public:
    /// `value` is the text at fault, anywhere inside the field.
    FieldError(std::string field, std::string value, const std::string& message)
        : ContentError(message), field(std::move(field)), value(std::move(value)) {}

    std::string field;
    std::string value;
};

}  // namespace pavolia
