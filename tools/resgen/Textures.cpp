// Shader data at its own pixel size (scale 1): the transparent placeholder, the texture and glass lists, the
// sketch pen, the Truchet tile, hatching and the brush dabs. Tiled textures repeat without seams.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/resgen/Noise.h"
#include "tools/resgen/Random.h"
#include "tools/resgen/Registry.h"

namespace vl::resgen {
namespace {

// Pixels per side of the tiled textures and the glass maps. surfaceValue() also writes 512 out in
// places to get one hash per pixel, so those must change together with this.
constexpr int textureSize = 512;
constexpr double tau = 6.283185307179586;

using Rgb = std::array<double, 3>;

// prefix, number, extension: built by appending (GCC 12 warns falsely on "literal" + std::string).
std::string numbered(const char* prefix, int n, const char* extension) {
    // The number is not padded: the zero in gatch01.png belongs to the prefix "gatch0".
    std::string name(prefix);
    name.append(std::to_string(n)).append(extension);
    return name;
}
double smoothstep(double e0, double e1, double x) {
    // The edges may be given in falling order, which turns the ramp round: smoothstep(1.0, 0.45,
    // x) is 0 at x = 1, 0.5 at 0.725 and 1 from 0.45 down. The two edges must differ, as their
    // difference is the divisor.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Distances to the nearest and second-nearest feature points of a repeating cellular pattern.
std::pair<double, double> cells(const Noise& noise, double x, double y, int period) {
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    double f1 = 9.0, f2 = 9.0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The wrapped index chooses the hashes, while the unwrapped one below gives the
            // position. A neighbour across the tile's edge thus has the same point as its twin
            // inside, at the right distance.
            const int gx = ((cx + dx) % period + period) % period, gy = ((cy + dy) % period + period) % period;
            const double d = std::hypot(cx + dx + noise.hash(gx, gy) - x, cy + dy + noise.hash(gy + 31, gx + 17) - y);
            if (d < f1) {
                // The former nearest point becomes the second nearest, so it has to be saved
                // before f1 is replaced.
                f2 = f1;
                f1 = d;
            } else if (d < f2) {
                f2 = d;
            }
        }
    }
    // On the border between two cells both distances are equal, so f2 - f1 falls to 0 there;
    // callers use that to draw cracks, grooves and folds.
    return {f1, f2};
}

Canvas trans() {
    Canvas canvas(16, 16);
    canvas.paintPixels([](int, int, double* rgba) { rgba[3] = 0.0; });
    return canvas;
}

// --- Textures list: papers, canvases, grain and grunge, tiled over the picture. ---

enum class Surface { Paper, Canvas, Water, Grunge, Earth, Grain, Linen, Marble, Leather, Dots, Crumple };

// One tiled texture: the pattern of its surface, varied by the seed and multiplied by the tint.
// The file name is the registry key, so a repeated name would replace the earlier painter.
struct TextureRecipe {
    const char* file;
    Surface surface;
    Rgb tint;
    uint32_t seed;
};

// The painters keep references to these entries and run later, so the table has to outlive
// addTextures().
constexpr TextureRecipe textureRecipes[] = {
    {"paper8.jpg", Surface::Paper, {0.95, 0.92, 0.85}, 8},   {"tex2.jpg", Surface::Grunge, {0.78, 0.7, 0.58}, 2},
    {"tex.jpg", Surface::Grunge, {0.7, 0.72, 0.7}, 1},        {"paper9.jpg", Surface::Paper, {0.93, 0.9, 0.8}, 9},
    {"paper7.jpg", Surface::Paper, {0.97, 0.96, 0.93}, 7},   {"new1.png", Surface::Dots, {0.92, 0.9, 0.86}, 41},
    {"paper4.jpg", Surface::Paper, {0.9, 0.84, 0.7}, 4},     {"paper3.jpg", Surface::Paper, {0.88, 0.86, 0.82}, 3},
    {"water.jpg", Surface::Water, {0.82, 0.88, 0.94}, 20},   {"canvas.jpg", Surface::Canvas, {0.9, 0.87, 0.8}, 21},
    {"paper.jpg", Surface::Paper, {0.96, 0.94, 0.9}, 10},    {"paper11.jpg", Surface::Paper, {0.86, 0.78, 0.64}, 11},
    {"Texture0201.jpg", Surface::Grunge, {0.74, 0.6, 0.44}, 201}, {"Texture0203.jpg", Surface::Grunge, {0.6, 0.62, 0.6}, 203},
    {"Texture0205.jpg", Surface::Grunge, {0.84, 0.76, 0.6}, 205}, {"Texture0207.jpg", Surface::Grunge, {0.5, 0.44, 0.4}, 207},
    {"Texture0219.jpg", Surface::Grunge, {0.7, 0.5, 0.36}, 219},  {"Texture0209.jpg", Surface::Grunge, {0.8, 0.8, 0.76}, 209},
    {"Texture0212.jpg", Surface::Grunge, {0.62, 0.56, 0.46}, 212}, {"Texture0216.jpg", Surface::Grunge, {0.9, 0.84, 0.72}, 216},
    {"tera3.jpg", Surface::Earth, {0.72, 0.56, 0.4}, 33},    {"t10.jpg", Surface::Grain, {0.9, 0.9, 0.9}, 110},
    {"t11.jpg", Surface::Grunge, {0.66, 0.66, 0.64}, 111},   {"t12.jpg", Surface::Leather, {0.55, 0.38, 0.26}, 112},
    {"t6.jpg", Surface::Grain, {0.88, 0.82, 0.72}, 106},     {"t3.jpg", Surface::Grain, {0.75, 0.75, 0.75}, 103},
    {"u2.jpg", Surface::Linen, {0.88, 0.86, 0.8}, 202},      {"t5.jpg", Surface::Marble, {0.92, 0.91, 0.9}, 105},
    {"u3.jpg", Surface::Canvas, {0.8, 0.74, 0.64}, 203},     {"tera4.jpg", Surface::Earth, {0.6, 0.5, 0.42}, 44},
    {"new2.png", Surface::Crumple, {0.94, 0.93, 0.9}, 42},
};

double surfaceValue(Surface surface, const Noise& noise, double u, double v) {
    switch (surface) {
        case Surface::Paper: {
            const double cloud = noise.fbm(u * 8, v * 8, 8, 5) - 0.5;
            // 64 cells across but only 6 down stretch the noise into thin upright marks, about 8
            // by 85 pixels in the first layer.
            const double fibre = noise.fbm(u * 64, v * 6, 64, 2) - 0.5;
            const double grain = noise.hash(static_cast<int>(u * textureSize), static_cast<int>(v * textureSize)) - 0.5;
            // The clouds shift the factor by up to 0.06 either way, the fibres by 0.03 and the
            // grain by 0.02.
            return 1.0 + cloud * 0.12 + fibre * 0.06 + grain * 0.04;
        }
        case Surface::Canvas: {
            // The noise moves the phase by up to 2 radians, so the threads waver instead of
            // running ruler-straight.
            const double wx = 0.5 + 0.5 * std::sin(u * tau * 96 + noise.fbm(u * 16, v * 16, 16, 2) * 2);
            const double wy = 0.5 + 0.5 * std::sin(v * tau * 96 + noise.fbm(v * 16, u * 16, 16, 2) * 2);
            // A chequerboard of 96 x 96 squares chooses which thread lies on top: square (3, 2)
            // has the odd sum 5 and shows wx. The count must stay even, or two like squares would
            // meet at the tile's edge.
            const double over = (static_cast<int>(u * 96) + static_cast<int>(v * 96)) % 2 ? wx : wy;
            return 0.86 + 0.18 * over + (noise.fbm(u * 8, v * 8, 8, 4) - 0.5) * 0.12;
        }
        case Surface::Water: {
            const double stain = noise.fbm(u * 4, v * 4, 4, 5);
            // A thin dark rim along the contour where the stain is 0.5: full strength there, gone
            // 0.02 to either side.
            const double edge = smoothstep(0.02, 0.0, std::fabs(stain - 0.5)) * 0.12;
            return 1.0 - smoothstep(0.42, 0.6, stain) * 0.14 - edge + (noise.fbm(u * 32, v * 32, 32, 2) - 0.5) * 0.05;
        }
        case Surface::Grunge: {
            const double stain = noise.fbm(u * 6, v * 6, 6, 6);
            // The shift has to be a whole number of cells to stay on the lattice; 7 cells with
            // period 3 amount to a shift of 1.
            const double blotch = smoothstep(0.5, 0.75, noise.fbm(u * 3 + 7, v * 3, 3, 4));
            // Only noise above 0.985 leaves a mark, so scratches are rare, and cells 2 pixels wide
            // and 128 tall make them upright lines.
            const double scratch = smoothstep(0.985, 1.0, noise.value(u * 256, v * 4, 256)) * 0.3;
            return 0.85 + (stain - 0.5) * 0.5 - blotch * 0.25 - scratch +
                   (noise.hash(static_cast<int>(u * 512), static_cast<int>(v * 512)) - 0.5) * 0.08;
        }
        case Surface::Earth: {
            const auto [f1, f2] = cells(noise, u * 10, v * 10, 10);
            // Despite the name this is 0 in the crack and 1 away from it, so cell borders darken
            // to 0.55 of the ground's brightness.
            const double crack = smoothstep(0.0, 0.06, f2 - f1);
            return (0.55 + 0.45 * crack) * (0.9 + (noise.fbm(u * 16, v * 16, 16, 4) - 0.5) * 0.4);
        }
        case Surface::Grain: {
            // Adds a hash per pixel to one shared by each 2 x 2 block, which gives fine and
            // coarser grain together; g lies between -1 and 1.
            const double g = noise.hash(static_cast<int>(u * 512), static_cast<int>(v * 512)) +
                             noise.hash(static_cast<int>(u * 256) + 999, static_cast<int>(v * 256)) - 1.0;
            return 0.92 + g * 0.18 + (noise.fbm(u * 4, v * 4, 4, 3) - 0.5) * 0.1;
        }
        case Surface::Linen: {
            // Two stretched noises are averaged: 160 cells across by 4 down for upright threads,
            // and the same turned round for level ones.
            const double thread = noise.value(u * 160, v * 4, 160) * 0.5 + noise.value(u * 4, v * 160, 4) * 0.5;
            return 0.88 + (thread - 0.5) * 0.3 + (noise.fbm(u * 8, v * 8, 8, 3) - 0.5) * 0.08;
        }
        case Surface::Marble: {
            // The noise shifts the phase by up to 12 radians, almost two turns, and so bends the
            // diagonal bands. The factor is lowest, 0.77, where the sine crosses zero and 0.95 at
            // its peaks.
            const double vein = std::sin((u + v) * tau * 3 + noise.fbm(u * 4, v * 4, 4, 6) * 12);
            return 0.95 - smoothstep(0.6, 1.0, std::fabs(vein)) * 0.0 - (1.0 - std::fabs(vein)) * 0.18;
        }
        case Surface::Leather: {
            const auto [f1, f2] = cells(noise, u * 48, v * 48, 48);
            // The ramp to 0.25 is wider than in Earth and the cells smaller, so the borders read
            // as soft grooves between grains.
            return 0.75 + 0.3 * smoothstep(0.0, 0.25, f2 - f1) + (noise.fbm(u * 8, v * 8, 8, 3) - 0.5) * 0.2;
        }
        case Surface::Dots: {
            const double cx = std::fmod(u * 64, 1.0) - 0.5, cy = std::fmod(v * 64, 1.0) - 0.5;
            // The radius drifts between 0.22 and 0.34 of a dot's 8-pixel cell, so neighbouring
            // dots differ slightly in size.
            const double r = 0.22 + 0.12 * noise.fbm(u * 4, v * 4, 4, 3);
            // The falling ramp is 1 inside the dot and 0 outside, with a soft rim 0.1 wide; the
            // middle of a dot comes out at 0.65.
            return 1.0 - smoothstep(r + 0.05, r - 0.05, std::hypot(cx, cy)) * 0.35;
        }
        case Surface::Crumple: {
            const auto [f1, f2] = cells(noise, u * 6, v * 6, 6);
            // Few cells and a long ramp give broad facets that brighten slowly from each crease,
            // rather than thin cracks.
            const double fold = smoothstep(0.0, 0.5, f2 - f1);
            return 0.84 + 0.16 * fold + (noise.fbm(u * 16, v * 16, 16, 3) - 0.5) * 0.08;
        }
    }
    // Each Surface returns above, so only a value outside the enum gets here; 1.0 leaves the tint
    // unchanged.
    return 1.0;
}

Canvas texture(const TextureRecipe& recipe) {
    Canvas canvas(textureSize, textureSize);
    const Noise noise(recipe.seed);
    canvas.paintPixels([&](int x, int y, double* rgba) {
        // Dividing by the size and not by size - 1 keeps u below 1: column 511 gives 0.998, and
        // column 0 of the next tile takes the place of 1.
        const double value = surfaceValue(recipe.surface, noise, x / double(textureSize), y / double(textureSize));
        for (int c = 0; c < 3; ++c) rgba[c] = recipe.tint[c] * value;
    });
    return canvas;
}

// --- Glass list: grey height maps (mid grey is flat) by which the picture is displaced; not tiled. ---

double glassHeight(int kind, const Noise& noise, double u, double v) {
    const double cx = u - 0.5, cy = v - 0.5, r = std::hypot(cx, cy), a = std::atan2(cy, cx);
    switch (kind) {
        case 0: return 0.5 + 0.5 * std::sin(v * tau * 12);                                    // mv0: ripples across
        case 1: return 0.5 + 0.5 * std::sin(u * tau * 12);                                    // mv1: ripples down
        case 2: return 0.5 + 0.5 * std::sin((u + v) * tau * 10);                              // mv2: diagonal waves
        case 3: return 0.5 + 0.5 * std::sin(r * tau * 18);                                    // mv3: rings
        case 4: return noise.fbm(u * 6, v * 6, 6, 5);                                         // mv4: water surface
        case 5: return 0.5 + 0.5 * std::sin(v * tau * 8 + std::sin(u * tau * 3) * 2);         // mv7: wavy glass
        // Each of the 24 reeds is a half circle in section: height 0 at its sides and 1 in the
        // middle.
        case 6: return std::sqrt(1.0 - std::pow(std::fmod(u * 24, 1.0) * 2 - 1, 2));          // mv8: reeded glass
        case 7: {                                                                             // mv9: glass blocks
            const double px = std::fmod(u * 8, 1.0) * 2 - 1, py = std::fmod(v * 8, 1.0) * 2 - 1;
            // A block rises from 0.5 at its border to 1 at its centre, where px and py are both 0.
            return 0.5 + 0.5 * (1.0 - std::max(std::fabs(px), std::fabs(py))) * std::cos(px * 1.5) * std::cos(py * 1.5);
        }
        // atan2 jumps by a full turn on the left side; the whole factor 6 makes that six full
        // periods, so no seam shows. The r term twists the six arms.
        case 8: return 0.5 + 0.5 * std::sin(a * 6 + r * 30);                                 // mv10: swirl
        default: break;
    }
    // r1 to r20: drops, lenses, frosted and patterned glass, each from its own seed and scale.
    const int family = (kind - 9) % 5, level = (kind - 9) / 5;
    const double scale = 6.0 + level * 6.0;
    switch (family) {
        case 0: {  // raindrops: domes on a flat pane
            const auto [f1, f2] = cells(noise, u * scale, v * scale, static_cast<int>(scale));
            const double radius = 0.35;
            // The height is 1 over the drop's point, about 0.93 halfway out and 0.5 from the
            // radius on. The inner max keeps the square root from a negative number between drops.
            return 0.5 + 0.5 * std::sqrt(std::max(0.0, 1.0 - std::pow(f1 / radius, 2))) * (f1 < radius ? 1 : 0);
        }
        case 1: {  // pebbled lenses
            const auto [f1, f2] = cells(noise, u * scale, v * scale, static_cast<int>(scale));
            // Borders between pebbles sit at 0.2, and the height reaches 1 once the distances
            // differ by 0.5.
            return std::clamp(0.2 + (f2 - f1) * 1.6, 0.0, 1.0);
        }
        case 2: return noise.fbm(u * scale * 2, v * scale * 2, static_cast<int>(scale * 2), 4);  // frosted
        case 3: {  // dimpled squares
            const double px = std::sin(u * tau * scale), py = std::sin(v * tau * scale);
            return 0.5 + 0.25 * (px + py);
        }
        default:   // hammered: cells with noise
            // A distance of 0.4 to the nearest point counts as flat; nearer is lower, so each
            // point becomes a dent. Distance and noise together can leave the range, hence the
            // clamp.
            return std::clamp(0.5 + (cells(noise, u * scale, v * scale, static_cast<int>(scale)).first - 0.4) +
                                  (noise.fbm(u * 8, v * 8, 8, 3) - 0.5) * 0.5,
                              0.0, 1.0);
    }
}

Canvas glass(int kind) {
    Canvas canvas(textureSize, textureSize);
    // A seed per kind makes glasses of the same noise-based family differ in their pattern and not
    // just in scale.
    const Noise noise(500 + kind);
    canvas.paintPixels([&](int x, int y, double* rgba) {
        const double h = std::clamp(glassHeight(kind, noise, x / double(textureSize), y / double(textureSize)), 0.0, 1.0);
        rgba[0] = rgba[1] = rgba[2] = h;
    });
    return canvas;
}

// --- Strokes: hatching, the sketch pen and the Truchet tile. ---

// A pencil or ink stroke repeated across the tile's edges, so a tiled texture shows no seam.
void wrappedLine(cairo_t* cr, double size, double x0, double y0, double x1, double y1) {
    // On a 256-pixel tile, a stroke that runs out to x = 270 comes back in at 14 through the copy
    // shifted by -256. One ring of copies is enough only while a stroke reaches less than a tile
    // past the edges.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            cairo_move_to(cr, x0 + dx * size, y0 + dy * size);
            cairo_line_to(cr, x1 + dx * size, y1 + dy * size);
        }
    }
    // All nine copies are stroked as one path, so a translucent stroke does not darken where its
    // own copies overlap.
    cairo_stroke(cr);
}

// Hatching of one tone: `layers` directions of strokes, `density` strokes per direction; darker levels add more.
Canvas hatching(int level, bool ink) {
    constexpr int size = 256;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Every draw advances the generator, so adding, removing or reordering calls below changes all
    // later strokes of the image.
    Random random(ink ? 900 + level : 800 + level);
    const double angles[4] = {-0.7854, 0.7854, 0.0, 1.5708};
    // Levels 0 to 4 give 1, 1, 2, 3 and 4 layers; the cap keeps the index within the four angles.
    // The strokes per layer grow as well, from 10 to 46.
    const int layers = std::min(4, 1 + level / 2 + (level >= 3 ? 1 : 0));
    const int strokes = 10 + level * 9;
    for (int layer = 0; layer < layers; ++layer) {
        const double angle = angles[layer] + (ink ? 0.0 : random.range(-0.05, 0.05));
        const double dx = std::cos(angle), dy = std::sin(angle);
        for (int i = 0; i < strokes; ++i) {
            const double cx = random.range(0, size), cy = random.range(0, size);
            // Ink strokes are as long as the tile, so in the level and upright layers each meets
            // its own copy and forms an unbroken line.
            const double half = ink ? size * 0.5 : random.range(30, 90);
            const double shade = ink ? 0.1 : random.range(0.25, 0.55);
            cairo_set_source_rgba(cr, shade, shade, shade, ink ? 0.9 : random.range(0.5, 0.9));
            cairo_set_line_width(cr, ink ? 1.6 : random.range(0.8, 1.8));
            wrappedLine(cr, size, cx - dx * half, cy - dy * half, cx + dx * half, cy + dy * half);
        }
    }
    return canvas;
}

// The sketch pen: pale pencil strokes on white, mostly one slant, tiled.
Canvas pen() {
    constexpr int size = 256;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Random random(77);
    for (int i = 0; i < 260; ++i) {
        // With y growing downwards a negative angle rises to the right, so the strokes lean like a
        // slash, within 0.12 radians of each other's mean.
        const double angle = -0.9 + random.range(-0.12, 0.12);
        const double cx = random.range(0, size), cy = random.range(0, size), half = random.range(12, 40);
        const double shade = random.range(0.45, 0.8);
        cairo_set_source_rgba(cr, shade, shade, shade, random.range(0.4, 0.8));
        cairo_set_line_width(cr, random.range(0.6, 1.4));
        wrappedLine(cr, size, cx - std::cos(angle) * half, cy - std::sin(angle) * half, cx + std::cos(angle) * half,
                    cy + std::sin(angle) * half);
    }
    return canvas;
}

// One Truchet tile: quarter arcs about two opposite corners, white on black; a shader turns it per cell.
Canvas truchet() {
    constexpr int size = 128;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, size * 0.18);
    // A radius of half the tile makes the arcs end at the midpoints of the four edges, so
    // neighbouring tiles join up whichever quarter turn each is given.
    cairo_arc(cr, 0, 0, size / 2.0, 0, tau / 4);
    cairo_stroke(cr);
    cairo_arc(cr, size, size, size / 2.0, tau / 2, tau * 3 / 4);
    cairo_stroke(cr);
    return canvas;
}

// A soft round brush dab, opaque in the middle and fading to the edge, in white or in black.
Canvas brush(double shade) {
    constexpr int size = 128;
    Canvas canvas(size, size);
    canvas.paintPixels([&](int x, int y, double* rgba) {
        // Distance from the centre of the dab to the centre of the pixel, hence the 0.5, scaled so
        // that 1 is the middle of an edge.
        const double r = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
        rgba[0] = rgba[1] = rgba[2] = shade;
        // Opaque up to 0.45 of the radius, then fading to 0 at the rim; the corners lie beyond 1
        // and stay clear. The colour is the same everywhere, and only alpha shapes the dab.
        rgba[3] = smoothstep(1.0, 0.45, r);
    });
    return canvas;
}

}  // namespace

// Nothing is drawn here: each entry stores a painter that makes its canvas when it is called.
void addTextures(Registry& registry) {
    registry.add("trans.png", trans);
    for (const auto& recipe : textureRecipes) registry.add(recipe.file, [&recipe] { return texture(recipe); });
    const char* glassFiles[] = {"mv0.jpg", "mv1.jpg", "mv2.jpg", "mv3.jpg", "mv4.jpg",
                                "mv7.jpg", "mv8.jpg", "mv9.jpg", "mv10.jpg"};
    int kind = 0;
    // Each painter copies the counter as it is registered. The nine names take kinds 0 to 8 and
    // r1.jpg starts at 9, so the order here must match the cases in glassHeight(); mv7.jpg, for
    // one, is kind 5.
    for (const char* file : glassFiles) registry.add(file, [k = kind++] { return glass(k); });
    for (int i = 1; i <= 20; ++i) registry.add(numbered("r", i, ".jpg"), [k = kind++] { return glass(k); });
    for (int level = 0; level < 5; ++level) {
        registry.add(numbered("hatch", level, ".png"), [level] { return hatching(level, false); });
        // The ink files count from 1 and the pencil files from 0, so gatch01.png and hatch0.png
        // share level 0.
        registry.add(numbered("gatch0", level + 1, ".png"), [level] { return hatching(level, true); });
    }
    registry.add("pen.jpg", pen);
    registry.add("truchet.png", truchet);
    registry.add("ww.png", [] { return brush(1.0); });
    registry.add("bb.png", [] { return brush(0.0); });
}

}  // namespace vl::resgen
