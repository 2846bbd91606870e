// The built-in pictures live in resources compiled into this library.
