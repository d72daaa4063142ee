// Local tone mapping of the HIGH bodies, put in by the catalogue build where a text says #include "hdr.glsl",
// after colour.glsl and localtone.glsl: the picture split into an edge-aware base layer and its detail, the
// base's range compressed in log space around mid-grey, the detail amplified on top of it.

// Log-space compression around mid-grey: keep 1 leaves a tone, 0 flattens it to grey; shadows and highlights
// take their own keep.
float compressBase(float base, float shadowKeep, float lightKeep) {
    const float anchor = -1.152;  // log2(0.45)
    float level = log2(max(base, 1.0 / 512.0));
    float keep = mix(shadowKeep, lightKeep, step(anchor, level));
    return exp2(anchor + (level - anchor) * keep);
}

// The new luma of a pixel of luma y at p; base is the base layer's luma there.
float localTone(vec2 p, float y, float reach, float sigma, float shadowKeep, float lightKeep, float detailGain,
                out float base) {
    base = localBase(p, reachOf(reach), y, sigma);
    return softAdd(compressBase(base, shadowKeep, lightKeep), (y - base) * detailGain);
}
