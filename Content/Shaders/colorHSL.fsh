// Tints a sprite: turns its hue by u_dH degrees, and moves saturation and lightness by shares in [-1, 1].
uniform sampler2D u_texture;
uniform float u_dH;
uniform float u_dS;
uniform float u_dL;
varying vec2 v_texCoord;
varying vec4 v_color;

vec3 ToHsl(vec3 rgb) {
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float chroma = high - low;
    float lightness = (high + low) / 2.0;
    if (chroma < 0.001) return vec3(0.0, 0.0, lightness);

    float sixths = high == rgb.r ? (rgb.g - rgb.b) / chroma
                 : high == rgb.g ? (rgb.b - rgb.r) / chroma + 2.0
                                 : (rgb.r - rgb.g) / chroma + 4.0;
    return vec3(sixths / 6.0, chroma / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 ToRgb(vec3 hsl) {
    vec3 hue = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + hsl.y * (hue - 0.5) * (1.0 - abs(2.0 * hsl.z - 1.0));
}

// Textures are premultiplied, but tinted sprites blend by source alpha, so the result is straight.
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 hsl = ToHsl(min(texel.rgb / max(texel.a, 0.004), 1.0));
    hsl.x += u_dH / 360.0;
    hsl.y = clamp(hsl.y * (1.0 + u_dS), 0.0, 1.0);
    vec3 rgb = mix(ToRgb(hsl), vec3(step(0.0, u_dL)), min(abs(u_dL), 1.0));
    gl_FragColor = vec4(rgb * v_color.rgb / max(v_color.a, 0.004), texel.a * v_color.a);
}
