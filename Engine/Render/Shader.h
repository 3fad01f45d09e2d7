#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Ref.h"

namespace Engine {

/// A fragment shader in GLSL ES 1.00. It may declare and read
///
///     uniform sampler2D u_texture;   // premultiplied alpha
///     varying vec2 v_texCoord;
///     varying vec4 v_color;          // the node's colour and opacity, premultiplied
///
/// and float uniforms of its own. The default precision is set for it.
class Shader final : public RefCounted {
public:
    static constexpr size_t kMaxUniforms = 4;
    using Values = std::array<float, kMaxUniforms>;

    /// Compiled once for each file. Null, with one log line, when the file is missing or does not compile.
    static Shader* Load(std::string_view path);
    /// What plain quads are drawn with.
    static Shader* Default();
    /// Deletes every program; call while the GL context still exists.
    static void ReleaseAll();

    /// For `Load`: takes over a linked program.
    explicit Shader(unsigned program);

    /// The place of a float uniform in `Values`, or -1.
    int UniformIndex(std::string_view name) const;
    void Use(const Values& values) const;

private:
    struct Uniform {
        std::string name;
        int location;
    };

    unsigned m_Program;
    std::vector<Uniform> m_Uniforms;
};

/// A shader with one sprite's values for its uniforms. Sprites with equal effects can share a draw call.
struct ShaderEffect {
    Ref<Shader> shader;
    Shader::Values values{};

    /// Ignores a name that the shader does not use.
    void Set(std::string_view uniform, float value);

    bool operator==(const ShaderEffect&) const = default;
};

}  // namespace Engine
