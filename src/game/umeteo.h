#pragma once

// The rain or snow particles drawn on the weather layer; one per level with weather.
class TMeteo {
public:
    virtual ~TMeteo() = default;
};
