#pragma once
// The artwork of the programs, compiled into them from the SVG sources in the art/ folders: most
// pictures as PNG images the build renders at their size, the program icons as their SVG text,
// which the platform draws at every size a desktop asks for.

#include <cstddef>

struct EmbeddedArt {
    const char* name;             // the SVG's file name without ".svg"
    const unsigned char* bytes;   // PNG, or SVG text where the name says so
    std::size_t size;
    const unsigned char* svg = nullptr; // the SVG text of a PNG picture, where it is compiled in
    std::size_t svgSize = 0;
};

// The shared artwork of editions/common/art by name; null when there is none.
const EmbeddedArt* FindCommonArt(const char* name);
