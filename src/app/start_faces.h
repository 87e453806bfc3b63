#pragma once

// The faces every first frame needs (the Latin text faces and the filled icons), registered on a
// helper thread from the moment the application has its font database: the system's fonts are
// listed and the bundled faces added while the application is set up and the window is made.
namespace start_faces {

// Before the application object is made: the thread starts as soon as its font database exists.
void registerWithApplication();

// Before the first font is asked for; at once when no thread was started or it has ended.
void wait();

} // namespace start_faces
