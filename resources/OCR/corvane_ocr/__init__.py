"""Corvane's OCR engine: recognises a screenshot and reads the request in it."""
