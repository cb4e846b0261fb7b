// The pictures of waiting: a cookie that turns, over the word "Loading" and its dots.
#pragma once

namespace sugarvane {

struct Catalog;
class Object;

/// A turning cookie above "Loading ...", at the bottom of `parent`. It pops in with "Show" and
/// out with "Dead", through its `LoadingSpineController`.
Object& AddLoadingCookie(Object& parent);

/// "Prefabs/MapScene/Loading Image", shown while a scene other than a level loads: child 0 is the
/// turning cookie, child 1 the word, which bobs.
void AddLoadingImageTemplate(Catalog& catalog);

}  // namespace sugarvane
