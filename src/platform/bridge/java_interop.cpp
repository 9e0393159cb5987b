/*
 * Builds the text that picks a Java overload: the argument codes in brackets, then the code of the
 * result.
 */
#include "platform/bridge/java_interop.h"

namespace pavolia {

std::string JavaSignature(JavaArguments arguments, JavaType result) {
    constexpr const char* kString = "Ljava/lang/String;";
    // Indexed by the variant's position, so the order must follow `JavaArgument`, as the next
    // table must follow `JavaType`. A text and an int32 with a String result make
    // "(Ljava/lang/String;I)Ljava/lang/String;".
    constexpr std::array kArgumentCodes{"I", "J", kString};
    constexpr std::array kResultCodes{"V", "Z", "I", "F", kString};

    std::string signature = "(";
    for (const JavaArgument& argument : arguments) signature += kArgumentCodes[argument.index()];
    return signature + ")" + kResultCodes[static_cast<std::size_t>(result)];
}

}  // namespace pavolia
