#pragma once

namespace rq {

#ifdef __EMSCRIPTEN__
/// The page that a browser's build runs in: it pauses the application while the page is hidden, copies the data folder
/// to the browser's lasting storage as it goes, and tells the page when the first frame is drawn. Main thread; once.
void WatchBrowserPage();
/// Copies what changed in the data folder to the browser's lasting storage, as one transaction that lands whole or
/// not at all. Any thread: it waits, for a second at most, while the page's thread takes the copy, and not for the
/// storage, so a caller that writes nothing meanwhile hands over a folder between two of its own writes. Nothing
/// without a page.
void PersistDataFolder();
#else
/// The desktop's folder already lasts.
inline void PersistDataFolder() {}
#endif

}  // namespace rq
