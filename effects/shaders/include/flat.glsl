// What the flat looks of FLATED start from: the picture softened over a small square with weights that fall
// with the colour difference (a bilateral filter, so edges stay), the strength of its edges, and a soft
// quantisation. Put in after "picture.glsl".

vec3 flatSoft;   // the softened colour
float flatEdge;  // the luma gradient's length, about 0 to 2

// Nine taps a little over a thousandth of the picture apart; each lands between pixels, so averages four.
void readNeighbourhood() {
    vec2 o = max(0.0012 * pictureSide(), 1.5) * pixelStep();
    vec3 c = texture2D(heroTexture, TextureCoord).rgb;
    vec3 n = texture2D(heroTexture, TextureCoord + vec2(0.0, o.y)).rgb;
    vec3 s = texture2D(heroTexture, TextureCoord - vec2(0.0, o.y)).rgb;
    vec3 e = texture2D(heroTexture, TextureCoord + vec2(o.x, 0.0)).rgb;
    vec3 w = texture2D(heroTexture, TextureCoord - vec2(o.x, 0.0)).rgb;
    vec3 ne = texture2D(heroTexture, TextureCoord + o).rgb;
    vec3 sw = texture2D(heroTexture, TextureCoord - o).rgb;
    vec3 nw = texture2D(heroTexture, TextureCoord + vec2(-o.x, o.y)).rgb;
    vec3 se = texture2D(heroTexture, TextureCoord + vec2(o.x, -o.y)).rgb;

    vec3 sum = c;
    float total = 1.0;
    vec3 d;
    float k;
#define FLAT_TAP(t) d = t - c; k = max(1.0 - dot(d, d) * 20.0, 0.0); k *= k; sum += k * t; total += k;
    FLAT_TAP(n) FLAT_TAP(s) FLAT_TAP(e) FLAT_TAP(w) FLAT_TAP(ne) FLAT_TAP(sw) FLAT_TAP(nw) FLAT_TAP(se)
#undef FLAT_TAP
    flatSoft = sum / total;

    // Sobel on luma.
    float lnw = luma(nw), ln = luma(n), lne = luma(ne), lw = luma(w), le = luma(e), lsw = luma(sw), ls = luma(s),
          lse = luma(se);
    float gx = (lne + 2.0 * le + lse) - (lnw + 2.0 * lw + lsw);
    float gy = (lnw + 2.0 * ln + lne) - (lsw + 2.0 * ls + lse);
    flatEdge = 0.25 * length(vec2(gx, gy));
}

// x (0 to 1) into levels + 1 flat steps; the step from one to the next is softness (in steps) wide.
float quantise(float x, float levels, float softness) {
    float q = clamp(x, 0.0, 1.0) * levels;
    float below = floor(q);
    return (below + smoothstep(0.5 - softness, 0.5 + softness, q - below)) / levels;
}
vec3 quantise(vec3 x, float levels, float softness) {
    return vec3(quantise(x.r, levels, softness), quantise(x.g, levels, softness), quantise(x.b, levels, softness));
}
