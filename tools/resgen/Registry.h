#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/resgen/Canvas.h"

namespace vl::resgen {

// What draws one bundle image, by the file name it is written under.
using Painter = std::function<Canvas()>;

class Registry {
public:
    void add(const std::string& file, Painter painter) { painters_[file] = std::move(painter); }
    const Painter* find(const std::string& file) const {
        auto it = painters_.find(file);
        return it == painters_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Painter> painters_;
};

// Each family of images registers its painters.
void addCurves(Registry& registry);
void addTextures(Registry& registry);
void addInterface(Registry& registry);

}  // namespace vl::resgen
