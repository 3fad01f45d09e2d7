/*
 * Compiles fragment shaders against one shared vertex stage and keeps the programs, by file, until
 * `ReleaseAll`. Linking a program also lists its float uniforms, and a uniform's place in that
 * list is its slot in the values that an effect carries. An effect sets values by name through
 * this list, and `Use` later sends them to GL by position.
 */
#include "Engine/Render/Shader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <map>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Vertex.h"

namespace Engine {
namespace {

// Positions arrive in clip space already, so there is no matrix to apply.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address the texels of a whole page.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
#line 1
)";

// Texel and colour are both premultiplied, so their plain product is too.
constexpr const char* kDefaultFragmentSource = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

constexpr GLsizei kTextCapacity = 256;

Ref<Shader> defaultShader;
/// By full path. A file that failed keeps a null entry, so that it is reported once.
std::map<std::string, Ref<Shader>> loadedShaders;

/// Returns the compiler's complaint, which is empty on success.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaint[kTextCapacity] = "";
    if (!compiled) glGetShaderInfoLog(shader, kTextCapacity, nullptr, complaint);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while attached and goes with the
    // program.
    glDeleteShader(shader);
    return complaint;
}

Ref<Shader> Build(std::string_view name, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, kVertexSource);
    // The preamble ends by resetting the line count, so that complaints count from the file's own
    // source. As `#version` would have to come before the preamble, a file cannot contain one.
    std::string complaint = AttachStage(program, GL_FRAGMENT_SHADER, kFragmentPreamble + fragmentSource);
    // Locations take effect at the next link, so they must be bound before it. They are the same
    // in each program, so one vertex layout fits them all.
    glBindAttribLocation(program, Vertex::kPosition, "a_position");
    glBindAttribLocation(program, Vertex::kColor, "a_color");
    glBindAttribLocation(program, Vertex::kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail, so this one test covers both steps.
    if (linked) return Make<Shader>(program);

    if (complaint.empty()) {
        char linkComplaint[kTextCapacity] = "";
        glGetProgramInfoLog(program, kTextCapacity, nullptr, linkComplaint);
        complaint = linkComplaint;
    }
    // Logs the first line alone; without a line break, `find` returns npos and the whole text is
    // kept.
    LogError("{}: the shader does not compile: {}", name, complaint.substr(0, complaint.find('\n')));
    glDeleteProgram(program);
    return nullptr;
}

}  // namespace

Shader* Shader::Load(std::string_view path) {
    // The full path makes different spellings of one file share a program. The entry starts out
    // null and stays so if reading or building fails, and later calls return that null without
    // trying again.
    const auto [entry, isNew] = loadedShaders.try_emplace(Files::FullPath(path));
    if (isNew) {
        if (const auto source = Files::Read(path)) entry->second = Build(path, *source);
    }
    return entry->second.Get();
}

Shader* Shader::Default() {
    if (!defaultShader) defaultShader = Build("built-in shader", kDefaultFragmentSource);
    return defaultShader.Get();
}

// The programs are deleted here because a `Shader` does not delete its own. Effects may still hold
// a reference, so the object's program becomes 0 rather than a dead name that GL could hand out
// again. With the map cleared, a later `Load` compiles afresh.
void Shader::ReleaseAll() {
    const auto release = [](const Ref<Shader>& shader) {
        if (shader) glDeleteProgram(std::exchange(shader->m_Program, 0));
    };
    release(std::exchange(defaultShader, nullptr));
    for (const auto& [path, shader] : loadedShaders) release(shader);
    loadedShaders.clear();
}

Shader::Shader(unsigned program) : m_Program(program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // GL lists only uniforms that the linked program really uses, so one that is declared but
    // unused gets no slot. Samplers and other types are passed over, and so are floats beyond the
    // limit.
    for (GLint index = 0; index < count && m_Uniforms.size() < kMaxUniforms; ++index) {
        char name[kTextCapacity] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, kTextCapacity, nullptr, &size, &type, name);
        if (type == GL_FLOAT) m_Uniforms.push_back({name, glGetUniformLocation(program, name)});
    }
}

int Shader::UniformIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_Uniforms, name, &Uniform::name);
    return found == m_Uniforms.end() ? -1 : static_cast<int>(found - m_Uniforms.begin());
}

// Sets each listed uniform every time, because a program keeps the values of its last use. The
// texture sampler is not set and keeps its initial 0, so the page has to be bound to texture unit
// 0.
void Shader::Use(const Values& values) const {
    glUseProgram(m_Program);
    for (size_t index = 0; index < m_Uniforms.size(); ++index) glUniform1f(m_Uniforms[index].location, values[index]);
}

// The shader must be assigned first, since it determines the slot; without one the call does
// nothing. Values stay in their slots when the shader is replaced, where they may belong to other
// names.
void ShaderEffect::Set(std::string_view uniform, float value) {
    const int index = shader ? shader->UniformIndex(uniform) : -1;
    if (index >= 0) values[index] = value;
}

}  // namespace Engine
