// Anchor of the compiled-in pictures; the resource objects link with this library.
