// SDL backend: filled in by the SDL module.
