/*
 * Turns a shader's source into a GPU program when it is first needed, and lists the uniforms that
 * the program reads. The source supplies Shade, which the main function of the prelude calls for
 * each pixel, while the vertex stage passes on positions that are already in view space. Load only
 * reads the text, so mistakes in the GLSL come out at the first Prepare or Use. Uniforms is empty
 * until then.
 */
#include "engine/graphics/shader.h"

#include <array>
#include <utility>

#include "engine/assets/content.h"
#include "engine/graphics/gpu.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec2 vertexView;
layout(location = 1) in vec2 vertexWorld;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexTint;
out vec2 world;
out vec2 uv;
out vec4 givenTint;
void main() {
    gl_Position = vec4(vertexView, 0.0, 1.0);
    world = vertexWorld;
    uv = vertexUv;
    givenTint = vertexTint;
})";

// The `max` keeps shaders that read `tint` off the fast path of Mesa 22's software driver, which mixes it up with `uv`.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 world;
in vec2 uv;
in vec4 givenTint;
vec4 tint;
uniform sampler2D _MainTex;
out vec4 shaded;
vec4 Shade();
void main() {
    tint = max(givenTint, 0.0);
    shaded = Shade();
}
#line 1
)";

using Text = std::array<char, 1024>;

/// Returns what the compiler had to say if it failed.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint succeeded = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &succeeded);
    // Filled with zeros, so that a stage that compiled returns an empty string.
    Text complaint{};
    if (!succeeded) glGetShaderInfoLog(stage, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion here; it lives until its program is deleted.
    glDeleteShader(stage);
    return complaint.data();
}

}  // namespace

Shader::Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {}

Shader::~Shader() {
    // A shader that was never compiled, or that failed, has no program, and so makes no GL call
    // here.
    if (program_) glDeleteProgram(program_);
}

Shared<Shader> Shader::Load(const std::string& path) {
    const auto fullPath = Content::Find("shaders/" + path + ".glsl");
    if (!fullPath) return nullptr;
    FileRead read = ReadWithinPatience(*fullPath);
    if (read.error.empty()) return std::make_shared<Shader>(path, std::move(read.bytes));
    // A failure that was already reported is not logged a second time.
    if (!read.said) LogErrorOnce("The shader {} is left out: {}", path, read.error);
    return nullptr;
}

bool Shader::Use() const {
    // The result of the first compile is kept, so a faulty shader costs only a check on later
    // calls.
    Prepare();
    if (program_) glUseProgram(program_);
    return program_ != 0;
}

void Shader::Prepare() const {
    if (!compiled_) Compile();
}

void Shader::Compile() const {
    gpu::Require();
    // Set before anything can fail, so that a faulty shader is not compiled and logged again at
    // each use.
    compiled_ = true;
    program_ = glCreateProgram();
    const auto fail = [&](std::string_view reason) {
        LogError("Shader {}: {}", name_, reason);
        // Zero is what Use takes as failure, and it keeps the destructor from deleting the program
        // twice.
        glDeleteProgram(std::exchange(program_, 0));
    };

    std::string complaints = AttachStage(program_, GL_VERTEX_SHADER, kVertexStage);
    // The prelude must come first, as it holds the version line and declares what the source uses.
    // It ends in a line directive, so complaints count lines from the start of the source itself.
    complaints += AttachStage(program_, GL_FRAGMENT_SHADER, kFragmentPrelude + source_);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    Text text{};
    if (!linked) {
        glGetProgramInfoLog(program_, text.size(), nullptr, text.data());
        // The compiler's complaints come first, because a stage that did not compile makes the
        // link fail too and is the real cause. The linker's text serves when both stages compiled.
        return fail(complaints.empty() ? text.data() : complaints);
    }

    GLint count = 0;
    // Only active uniforms are counted: one that is declared but has no effect on the result, even
    // _MainTex, may be absent from the list.
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, index, text.size(), nullptr, &length, &type, text.data());
        // The three kinds are all that Uniform can describe, so a single vec2 or int uniform in
        // use fails the whole shader.
        if (type != GL_FLOAT && type != GL_FLOAT_VEC4 && type != GL_SAMPLER_2D) {
            return fail(fmt::format("{} is not a float, vec4 or sampler2D", text.data()));
        }
        using enum Uniform::Kind;
        const Uniform::Kind kind = type == GL_FLOAT ? Float : type == GL_FLOAT_VEC4 ? Vector : Texture;
        uniforms_.push_back({text.data(), kind, glGetUniformLocation(program_, text.data())});
    }
}

}  // namespace pavolia
