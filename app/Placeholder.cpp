namespace lexitro {}
