#pragma once

#include <stdexcept>

namespace rq {

/// The root of everything that this program throws; also thrown as it is where no finer kind fits.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot accept.
struct ArgumentError : Error {
  using Error::Error;
};

/// An index or an argument outside its range.
struct OutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};

/// An operation that the object's present state does not allow.
struct InvalidOperationError : Error {
  using Error::Error;
};

/// An operation that this kind of object does not offer.
struct NotSupportedError : Error {
  using Error::Error;
};

/// An empty or stale reference was followed.
struct NullReferenceError : Error {
  using Error::Error;
};

/// A value was asked for as a type that it does not have.
struct InvalidCastError : Error {
  using Error::Error;
};

/// A lookup that must succeed found nothing.
struct KeyNotFoundError : Error {
  using Error::Error;
};

/// A text or a pattern that cannot be parsed.
struct FormatError : Error {
  using Error::Error;
};

/// A number that does not fit its type.
struct OverflowError : Error {
  using Error::Error;
};

/// A division by zero.
struct DivideByZeroError : Error {
  using Error::Error;
};

/// A file that cannot be read or written.
struct IoError : Error {
  using Error::Error;
};

/// Bytes that do not decrypt, or a key that does not fit the cipher.
struct CryptographicError : Error {
  using Error::Error;
};

/// The result of cancelled work was asked for.
struct CanceledError : Error {
  using Error::Error;
};

/// A bad data file. The message starts with the file and the line.
struct DataError : Error {
  using Error::Error;
};

}  // namespace rq
