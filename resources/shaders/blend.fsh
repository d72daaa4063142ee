// The composite: the effect's result (unit 1) over the working image (unit 0) in the proportion "opacity",
// limited either by the painted mask (unit 2) or by up to four soft circles. Colours are premultiplied,
// and a mix of premultiplied colours stays premultiplied.
//
// Soft circle: picture units (0..1, y up); distances are measured in units of the picture's width, the
// vertical one scaled by ratio = height / width, so a circle is round on the picture and its radius is a
// fraction of the picture's width. Inside radius * (1 - blur) the effect shows fully, from the radius on
// not at all, and in between it falls off with a smoothstep: blur 0 is a hard edge, blur 1 a feather
// from the centre to the rim. Where circles overlap the strongest one counts; with no circle at all the
// effect covers the whole picture (invert then changes nothing).
//
// While drawMask is 1 each circle's rim is drawn as a ring 0.005 picture widths wide, white at 75 %,
// the selected one orange, opaque and twice as wide, on top of the others.
//
// Compiled a second time with WITHOUT_MASKS defined, for the composites no mask limits.
precision highp float;

varying vec2 TextureCoord;

uniform sampler2D heroTexture;   // unit 0: the working image
uniform sampler2D curveTexture;  // unit 1: the effect's result
uniform sampler2D maskTexture;   // unit 2: the painted mask; its red channel is the white paint's coverage
uniform float width;
uniform float height;
uniform float opacity;
uniform float useBrush;
uniform float invertBrush;
uniform float drawMask;
uniform float ratio;
uniform float invert;
uniform mat4 maskData;           // column k = (x, y, radius, blur) of mask k; an absent mask is all -1
uniform float selectedMask;      // position of the selected mask, -1 for none

const float kRing = 0.005;
const vec4 kRingColour = vec4(0.75, 0.75, 0.75, 0.75);
const vec4 kSelectedColour = vec4(1.0, 0.55, 0.0, 1.0);

// Distance from the mask's centre, in picture widths.
float distanceTo(vec4 mask)
{
    return length(vec2(TextureCoord.x - mask.x, (TextureCoord.y - mask.y) * ratio));
}

float circle(vec4 mask)
{
    float inner = mask.z * (1.0 - clamp(mask.w, 0.0, 1.0));
    float t = clamp((mask.z - distanceTo(mask)) / max(mask.z - inner, 1e-6), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Radius -1 marks an absent mask; centres may lie anywhere, also below 0.
bool present(vec4 mask)
{
    return mask.z >= 0.0;
}

float shapeAmount()
{
    float amount = 0.0;
    bool any = false;
    for (int k = 0; k < 4; k++) {
        vec4 mask = maskData[k];
        if (present(mask)) {
            any = true;
            amount = max(amount, circle(mask));
        }
    }
    if (!any) return 1.0;
    return invert > 0.5 ? 1.0 - amount : amount;
}

vec4 outlines(vec4 colour)
{
    vec4 selectedRing = vec4(0.0);
    for (int k = 0; k < 4; k++) {
        vec4 mask = maskData[k];
        if (present(mask)) {
            float off = abs(distanceTo(mask) - mask.z);
            bool selected = abs(float(k) - selectedMask) < 0.5;
            if (selected && off < kRing) {
                selectedRing = kSelectedColour;
            } else if (!selected && off < kRing * 0.5) {
                colour = kRingColour + colour * (1.0 - kRingColour.a);
            }
        }
    }
    return selectedRing + colour * (1.0 - selectedRing.a);
}

#ifdef WITHOUT_MASKS
// The same composite when no mask limits it: what the masked main gives with no circle and no brush, without
// paying for their arithmetic (a software rasteriser runs every branch).
void main(void)
{
    vec4 working = texture2D(heroTexture, TextureCoord);
    vec4 effect = texture2D(curveTexture, TextureCoord);
    gl_FragColor = mix(working, effect, clamp(opacity, 0.0, 1.0));
}
#else
void main(void)
{
    vec4 working = texture2D(heroTexture, TextureCoord);
    vec4 effect = texture2D(curveTexture, TextureCoord);
    float amount;
    if (useBrush > 0.5) {
        amount = texture2D(maskTexture, TextureCoord).r;
        if (invertBrush > 0.5) amount = 1.0 - amount;
    } else {
        amount = shapeAmount();
    }
    vec4 colour = mix(working, effect, clamp(opacity, 0.0, 1.0) * amount);
    if (useBrush < 0.5 && drawMask > 0.5) colour = outlines(colour);
    gl_FragColor = colour;
}
#endif
