#pragma once

// Every bundle image the code asks for by name, besides the preset thumbnails (effects/PresetLists.cpp).
// The generator makes each of them; the bundle test checks each exists and that the sources name no other.
// A name without an extension is looked up as a PNG file.
//
// Scale convention: UI images (buttons, bars, backgrounds, popover parts, the processing overlay, thumbnails) are
// drawn at twice their point size and loaded with scale 2. Curves, textures, brushes and hatching images are
// data for the shaders: their pixel size is what counts, and they are loaded with scale 1.

#include <string>
#include <string_view>

namespace vl::resgen {

enum class ImageKind { Ui, Curve, Texture, Brush, Hatch };

struct BundleImage {
    std::string_view name;
    ImageKind kind;
};

inline constexpr BundleImage bundleImages[] = {
    // Renderer: placeholder texture, processing overlay.
    {"trans.png", ImageKind::Texture},
    {"proc.png", ImageKind::Ui},
    // Curve stacks read by row.
    {"tint.png", ImageKind::Curve},
    {"tinta.png", ImageKind::Curve},
    {"bwcurve.png", ImageKind::Curve},
    {"newcolors.png", ImageKind::Curve},
    {"effect1.png", ImageKind::Curve},
    {"uno.png", ImageKind::Curve},
    {"sepia.png", ImageKind::Curve},
    // Effect textures.
    {"pen.jpg", ImageKind::Texture},
    {"truchet.png", ImageKind::Texture},
    {"hatch0.png", ImageKind::Hatch},
    {"hatch1.png", ImageKind::Hatch},
    {"hatch2.png", ImageKind::Hatch},
    {"hatch3.png", ImageKind::Hatch},
    {"hatch4.png", ImageKind::Hatch},
    {"gatch01.png", ImageKind::Hatch},
    {"gatch02.png", ImageKind::Hatch},
    {"gatch03.png", ImageKind::Hatch},
    {"gatch04.png", ImageKind::Hatch},
    {"gatch05.png", ImageKind::Hatch},
    // Brush dabs.
    {"ww.png", ImageKind::Brush},
    {"bb.png", ImageKind::Brush},
    // Backgrounds and bars.
    {"bga.png", ImageKind::Ui},
    {"bgb.png", ImageKind::Ui},
    {"bar.png", ImageKind::Ui},
    {"bar45.png", ImageKind::Ui},
    {"cell45b.png", ImageKind::Ui},
    {"cell45c.png", ImageKind::Ui},
    {"maskbg3.png", ImageKind::Ui},
    {"brushmaskbg.png", ImageKind::Ui},
    // Preset chooser.
    {"border.png", ImageKind::Ui},
    {"t1.jpg", ImageKind::Ui},
    // Toolbar of the main screen.
    {"ia", ImageKind::Ui},
    {"ia_s", ImageKind::Ui},
    {"ads.png", ImageKind::Ui},
    {"ads_s.png", ImageKind::Ui},
    {"cl.png", ImageKind::Ui},
    {"cl_s.png", ImageKind::Ui},
    {"efec.png", ImageKind::Ui},
    {"efec_s.png", ImageKind::Ui},
    {"sty.png", ImageKind::Ui},
    {"sty_s.png", ImageKind::Ui},
    {"app", ImageKind::Ui},
    {"apply_s", ImageKind::Ui},
    {"sv", ImageKind::Ui},
    {"sa_s", ImageKind::Ui},
    // Control strip of an effect.
    {"fea.png", ImageKind::Ui},
    {"fea_s.png", ImageKind::Ui},
    {"pre.png", ImageKind::Ui},
    {"pre_s.png", ImageKind::Ui},
    {"match_btn.png", ImageKind::Ui},
    {"image_btn.png", ImageKind::Ui},
    {"color.png", ImageKind::Ui},
    // Sliders.
    {"blue_new.png", ImageKind::Ui},
    {"gray_new.png", ImageKind::Ui},
    {"blue_track.png", ImageKind::Ui},
    {"grey_track.png", ImageKind::Ui},
    {"screw.png", ImageKind::Ui},
    // Popover skin.
    {"popoverBg.png", ImageKind::Ui},
    {"popoverArrowUp.png", ImageKind::Ui},
    {"popoverArrowDown.png", ImageKind::Ui},
    {"popoverArrowLeft.png", ImageKind::Ui},
    {"popoverArrowRight.png", ImageKind::Ui},
    // Shape-mask drawer.
    {"maska.png", ImageKind::Ui},
    {"maska_s.png", ImageKind::Ui},
    {"plusmask.png", ImageKind::Ui},
    {"plusmask_s.png", ImageKind::Ui},
    {"plusmask_d.png", ImageKind::Ui},
    {"rev.png", ImageKind::Ui},
    {"rev_s.png", ImageKind::Ui},
    {"rev_d.png", ImageKind::Ui},
    {"inv.png", ImageKind::Ui},
    {"inv_s.png", ImageKind::Ui},
    {"inv_d.png", ImageKind::Ui},
    // Brush-mask drawer.
    {"brushmask.png", ImageKind::Ui},
    {"brushmask_s.png", ImageKind::Ui},
    {"white.png", ImageKind::Ui},
    {"white_s.png", ImageKind::Ui},
    {"black.png", ImageKind::Ui},
    {"black_s.png", ImageKind::Ui},
    {"remove_btn.png", ImageKind::Ui},
    {"remove_btn2.png", ImageKind::Ui},
    {"remove_btn3.png", ImageKind::Ui},
    {"invert_btn.png", ImageKind::Ui},
    {"invert_s2.png", ImageKind::Ui},
    {"invert_btn3.png", ImageKind::Ui},
};

// The file a name stands for: names without an extension are PNG files.
inline std::string bundleFileName(std::string_view name) {
    std::string file(name);
    const auto dot = file.rfind('.');
    if (dot == std::string::npos || (file.substr(dot) != ".png" && file.substr(dot) != ".jpg")) file += ".png";
    return file;
}

}  // namespace vl::resgen
