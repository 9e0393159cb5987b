// The GLSL function that colours a material's pixels; docs/content.md tells how to write one.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/resources.h"

namespace pavolia {

class Shader {
public:
    struct Uniform {
        enum class Kind { Float, Vector, Texture };

        std::string name;
        Kind kind;
        int location;
    };

    Shader(std::string name, std::string source);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// `shaders/<path>.glsl`; null if it is missing.
    static Shared<Shader> Load(const std::string& path);

    const std::string& Name() const { return name_; }

    /// For the renderer: compiles it if need be and makes it current. False, and logged once, if it is faulty.
    bool Use() const;
    /// Compiles it now, if it was not: the first compile of a run is slow, and better done before the first frame.
    void Prepare() const;
    /// For the renderer, after `Use`: the properties that it reads.
    std::span<const Uniform> Uniforms() const { return uniforms_; }

private:
    void Compile() const;

    std::string name_;
    std::string source_;
    mutable bool compiled_ = false;
    mutable unsigned program_ = 0;
    mutable std::vector<Uniform> uniforms_;
};

}  // namespace pavolia
