#pragma once

// The renderer's current effect: one program with its passes (MultiProgram) and what the renderer asks of it
// beyond a plain program. The effects' base (MultiProgramUI) implements it; the dispatch's rows make them.
//
// What the renderer calls, in this order:
//   made by its dispatch row; bindUniforms(parent) builds its controls into the slides bar; setDefaults(w, h);
//   setRenderer(renderer), and for the MATCH row setDelegate(renderer);
//   every render: getTotalPasses(); per pass k = 1..n: setCurrentPass(k), programId() (0: the pass draws
//   nothing), useProgram(), putValues(), then the renderer's own uniforms and the draw; in the composite
//   getOpacity();
//   released when another effect, an opened picture or an apply replaces it.

#include "engine/MultiProgram.h"

namespace vl {

class ColorMatchDelegate;
class View;

class Effect : public MultiProgram {
public:
    // Builds the effect's controls in a strip added to parent (null: the effect keeps the strip itself).
    virtual void bindUniforms(View* parent) = 0;
    // How strongly the composite mixes the effect's result over the working image, 0 to 1.
    virtual float getOpacity() = 0;
    // Who takes the photo a second-image effect picks; the others ignore it.
    virtual void setDelegate(ColorMatchDelegate* /*delegate*/) {}
};

}  // namespace vl
