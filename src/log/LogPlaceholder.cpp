namespace dialtaly { void logPlaceholder() {} }
