// Keeps a library that is still being filled in from being empty.
