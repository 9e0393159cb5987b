// What the bridge needs of Java: find a class, read a static field, call a method. JNI stands behind it on a phone
// (java/), a table of methods on the simulated one (simulated/).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace pavolia {

/// A class, field or method is missing, or the Java code threw.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A `String` result, which may be null. Texts are UTF-8 on this side.
using JavaString = std::optional<std::string>;
using JavaArgument = std::variant<std::int32_t, std::int64_t, std::string>;
using JavaArguments = std::span<const JavaArgument>;
using JavaResult = std::variant<std::monostate, bool, std::int32_t, float, JavaString>;

/// The result types, in the order of `JavaResult`.
enum class JavaType { Void, Boolean, Int, Float, String };

template <class Result>
JavaType JavaTypeOf() {
    using Held = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    return static_cast<JavaType>(JavaResult(std::in_place_type<Held>).index());
}

/// The descriptor by which Java tells overloads apart, such as "(IJ)V".
std::string JavaSignature(JavaArguments arguments, JavaType result);

class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Calls the overload of `method` that has exactly these argument and result types. Throws `JavaError`.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... args) {
        const std::array<JavaArgument, sizeof...(Args)> arguments{JavaArgument(args)...};
        [[maybe_unused]] const JavaResult result = Invoke(method, arguments, JavaTypeOf<Result>());
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
    }

protected:
    virtual JavaResult Invoke(const std::string& method, JavaArguments arguments, JavaType result) = 0;
};

class JavaClass {
public:
    virtual ~JavaClass() = default;

    /// The object in a static field. Throws `JavaError` when the field is missing or null.
    virtual std::shared_ptr<JavaObject> GetStatic(const std::string& field) = 0;
};

class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    /// Takes a dotted name, such as "com.common.ads.AdsManager". Throws `JavaError`.
    virtual std::shared_ptr<JavaClass> FindClass(const std::string& name) = 0;
};

}  // namespace pavolia
